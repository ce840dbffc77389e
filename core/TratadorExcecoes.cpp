/*
 * Handles a failure that reached the top. It rethrows the exception_ptr to learn its kind and
 * text, logs the text, and then shows messages and calls back into the front end according to that
 * kind. Messages go to the service given at construction, not to TMsgErro's.
 */
#include "TratadorExcecoes.h"

#include "Excecao.h"
#include "FmtMsgErr.h"
#include "IServicoMensagens.h"
#include "LogVaxo.h"
#include "TIni.h"

namespace {

// Uses FmtMsgErr, so a message shown here gets the same %l and final-period treatment.
void mostrar(IServicoMensagens& mensagens, TipoDialogo tipo, const QString& formato, const QVariantList& argumentos = {})
{
    mensagens.exibirDialogo(FmtMsgErr(formato, argumentos), QString(), 0, Botao::Ok, tipo);
}

} // namespace

TratadorExcecoes::TratadorExcecoes(IServicoMensagens& mensagens, std::function<void()> fecharDeclaracao,
                                   std::function<void()> terminarPrograma)
    : mensagens_(mensagens), fecharDeclaracao_(std::move(fecharDeclaracao)), terminarPrograma_(std::move(terminarPrograma))
{
}

void TratadorExcecoes::tratar(std::exception_ptr falha) const
{
    enum class Tipo { Repositorio, Tabelas, Outra };
    Tipo tipo = Tipo::Outra;
    QString mensagem;
    try {
        // The first matching handler wins, so the specific types are listed before Excecao and
        // std::exception.
        std::rethrow_exception(falha);
    } catch (const EAbortar&) {
        // An abort is silent: it is neither logged nor shown.
        return;
    } catch (const ERepositorioXMLError& e) {
        tipo = Tipo::Repositorio;
        mensagem = e.mensagem();
    } catch (const EInOutBasesError& e) {
        tipo = Tipo::Tabelas;
        mensagem = e.mensagem();
    } catch (const Excecao& e) {
        mensagem = e.mensagem();
    } catch (const std::exception& e) {
        mensagem = QString::fromUtf8(e.what());
    } catch (...) {
    }

    // A failure of unknown type is still logged, with an empty message.
    LogVaxo::gravar(QStringLiteral("EXCEÇÃO ---> ") + mensagem);
    switch (tipo) {
    case Tipo::Repositorio:
        // The text goes in as an argument to "%s", so a % inside it is not read as a conversion.
        mostrar(mensagens_, TipoDialogo::Erro, QStringLiteral("%s"), {mensagem});
        if (fecharDeclaracao_)
            fecharDeclaracao_();
        mostrar(mensagens_, TipoDialogo::Aviso, QStringLiteral("A declaração atual foi fechada."));
        break;
    case Tipo::Tabelas:
        mostrar(mensagens_, TipoDialogo::Erro, QStringLiteral("Arquivo corrompido: %s"), {mensagem});
        if (terminarPrograma_)
            terminarPrograma_();
        break;
    case Tipo::Outra:
        // An empty message, as from an unknown failure type, is never shown, even when the setting
        // asks for errors.
        if (!mensagem.isEmpty() && TIni::obter()->getExibeExcecao())
            mostrar(mensagens_, TipoDialogo::Erro, QStringLiteral("Mensagem de exceção não tratada :%l--> %s"), {mensagem});
        break;
    }
}
