#include "FalhasCli.h"

#include "SaidaCli.h"

#include "core/Excecao.h"
#include "core/IServicoMensagens.h"
#include "core/TratadorExcecoes.h"
#include "services/IFachadaVAXO.h"

#include <QStringList>

namespace {

// Keeps what the handler would show; the command line prints it its own way.
class MensagensDoTratador : public IServicoMensagens {
public:
    Botao exibirDialogo(const QString& mensagem, const QString&, int, Botoes, TipoDialogo) override
    {
        mensagens.append(mensagem);
        return Botao::Ok;
    }

    QStringList mensagens;
};

} // namespace

int FalhasCli::tratar(std::exception_ptr falha, const SaidaCli& saida, IFachadaVAXO* fachada)
{
    MensagensDoTratador mostradas;
    bool tabelaDanificada = false;
    const auto fecharDeclaracao = [fachada] {
        if (fachada)
            fachada->fecharDeclaracao();
    };
    TratadorExcecoes(mostradas, fecharDeclaracao, [&tabelaDanificada] { tabelaDanificada = true; }).tratar(falha);

    QString mensagem;
    try {
        std::rethrow_exception(falha);
    } catch (const Excecao& e) {
        mensagem = e.mensagem();
    } catch (const std::exception& e) {
        mensagem = QString::fromUtf8(e.what());
    } catch (...) {
    }
    // A damaged table ends the program with the handler's own words.
    if (tabelaDanificada && !mostradas.mensagens.isEmpty())
        mensagem = mostradas.mensagens.first();
    return saida.recusa(mensagem);
}
