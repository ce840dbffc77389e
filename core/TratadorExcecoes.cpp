#include "TratadorExcecoes.h"

#include "Excecao.h"
#include "LogVaxo.h"
#include "TIni.h"
#include "TMsgErro.h"

TratadorExcecoes::TratadorExcecoes(IServicoMensagens& mensagens, std::function<void()> fecharDeclaracao,
                                   std::function<void()> terminarPrograma)
    : mensagens_(mensagens), fecharDeclaracao_(std::move(fecharDeclaracao)),
      terminarPrograma_(std::move(terminarPrograma))
{
}

void TratadorExcecoes::erro(const QString& formato, const QString& mensagem) const
{
    mensagens_.exibirDialogo(FmtMsgErr(formato, {mensagem}), QString(), 0, Botao::Ok, TipoDialogo::Erro);
}

void TratadorExcecoes::tratar(std::exception_ptr falha) const
{
    enum class Tipo { Repositorio, Tabelas, Outra };
    Tipo tipo = Tipo::Outra;
    QString mensagem;
    try {
        std::rethrow_exception(falha);
    } catch (const EAbortar&) {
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

    LogVaxo::gravar(QStringLiteral("EXCEÇÃO ---> ") + mensagem);
    switch (tipo) {
    case Tipo::Repositorio:
        erro(QStringLiteral("%s"), mensagem);
        if (fecharDeclaracao_)
            fecharDeclaracao_();
        mensagens_.exibirDialogo(FmtMsgErr(QStringLiteral("A declaração atual foi fechada.")), QString(), 0,
                                 Botao::Ok, TipoDialogo::Aviso);
        break;
    case Tipo::Tabelas:
        erro(QStringLiteral("Arquivo corrompido: %s"), mensagem);
        if (terminarPrograma_)
            terminarPrograma_();
        break;
    case Tipo::Outra:
        if (!mensagem.isEmpty() && TIni::obter()->getExibeExcecao())
            erro(QStringLiteral("Mensagem de exceção não tratada :%l--> %s"), mensagem);
        break;
    }
}
