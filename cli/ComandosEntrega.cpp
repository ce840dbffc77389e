/*
 * Implements the commands that write, check, copy, restore and import declaration files. Each
 * command parses its options, gets the facade from the session and hands the work to a case
 * object, then prints the case's answer as text or JSON. Commands that change data take the facade
 * from paraEscrita and call sessao.concluir once the case has returned; copia and validar take it
 * from paraLeitura and never call concluir. Questions a case asks are answered from the command
 * line instead of by a person: gravar answers them itself, while copia, restaurar and
 * importar-anterior answer the replacement question with --substituir. Usage errors return through
 * Cli::uso before any declaration is opened.
 */
#include "ComandosEntrega.h"

#include "Cli.h"
#include "ContextoCli.h"
#include "DeclaracaoAbertaCli.h"
#include "OpcoesComando.h"
#include "SaidaCli.h"
#include "SessaoCli.h"

#include "core/TClasseStr.h"
#include "core/TIni.h"
#include "model/InformacoesBancarias.h"
#include "model/Pendencia.h"
#include "services/IFachadaVAXO.h"
#include "services/casos/CasoCopiaSeguranca.h"
#include "services/casos/CasoGravarEntrega.h"
#include "services/casos/CasoImportarAnterior.h"
#include "services/casos/CasoRestaurarCopia.h"
#include "services/casos/CasoValidarArquivo.h"

#include <QJsonObject>
#include <optional>

namespace {

// Builds the one-line description for text output: the formatted CPF, the trimmed name,
// Retificadora when the flag equals kFlagSim (otherwise Original), and Completa or Simplificada by
// model.
QString descreverIdentidade(const IdDeclaracao& id)
{
    return QStringLiteral("%1 - %2 - %3 - %4")
        .arg(id.getCPFFormatado(), id.getNome().trimmed(),
             id.getRetificadora() == kFlagSim ? QStringLiteral("Retificadora") : QStringLiteral("Original"),
             id.isCompleta() ? QStringLiteral("Completa") : QStringLiteral("Simplificada"));
}

// The JSON counterpart of descreverIdentidade: it holds the unformatted CPF and booleans instead
// of words, so a reader of the JSON tests true or false rather than parsing labels.
QJsonObject identidadeJson(const IdDeclaracao& id)
{
    return {{QStringLiteral("cpf"), id.getCPF()},
            {QStringLiteral("nome"), id.getNome().trimmed()},
            {QStringLiteral("retificadora"), id.getRetificadora() == kFlagSim},
            {QStringLiteral("completa"), id.isCompleta()}};
}

// Giving any one of these options turns on the bank data in gravar. Only --banco, --agencia and
// --conta are then required; the two check-digit options may be left out.
const QStringList kOpcoesBancarias = {QStringLiteral("--banco"), QStringLiteral("--agencia"),
                                      QStringLiteral("--dv-agencia"), QStringLiteral("--conta"),
                                      QStringLiteral("--dv-conta")};

} // namespace

int ComandosEntrega::gravar(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    const QString cpf = argumentos.valor(QStringLiteral("--cpf"));
    if (cpf.isEmpty())
        return Cli::uso(QStringLiteral("gravar pede --cpf"));
    // The optional tells "not given" apart from any number. When it is absent, the count the case
    // proposes in situacao.numeroQuotas is used. A value such as "dois" fails toInt and the
    // command stops with the usage message before anything is opened.
    std::optional<int> quotas;
    if (argumentos.tem(QStringLiteral("--quotas"))) {
        bool ok = false;
        quotas = argumentos.valor(QStringLiteral("--quotas")).toInt(&ok);
        if (!ok)
            return Cli::uso(QStringLiteral("gravar: --quotas pede um número inteiro"));
    }
    std::optional<InformacoesBancarias> bancarios;
    // For example, giving only --dv-conta passes this test and then fails the next one, so partial
    // bank data is refused rather than half-filled.
    if (std::any_of(kOpcoesBancarias.begin(), kOpcoesBancarias.end(), [&](const QString& o) { return argumentos.tem(o); })) {
        if (!argumentos.tem(QStringLiteral("--banco")) || !argumentos.tem(QStringLiteral("--agencia"))
            || !argumentos.tem(QStringLiteral("--conta")))
            return Cli::uso(QStringLiteral("gravar: os dados bancários pedem --banco, --agencia e --conta"));
        bancarios.emplace();
        bancarios->setCodigoBanco(argumentos.valor(QStringLiteral("--banco")));
        bancarios->setCodigoAgencia(argumentos.valor(QStringLiteral("--agencia")));
        bancarios->setDVAgencia(argumentos.valor(QStringLiteral("--dv-agencia")));
        bancarios->setContaCorrente(argumentos.valor(QStringLiteral("--conta")));
        bancarios->setDVContaCorrente(argumentos.valor(QStringLiteral("--dv-conta")));
    }

    const SaidaCli& saida = contexto.saida;
    IFachadaVAXO& fachada = contexto.sessao.paraEscrita();
    DeclaracaoAbertaCli aberta(fachada, cpf);
    IdDeclaracao& id = aberta.id();
    CasoGravarEntrega caso(fachada, contexto.ini.getDirAplicacao());

    // Without --pasta, the case prepares its default folder and its message is printed, and the
    // file is written there.
    QString pasta = argumentos.valor(QStringLiteral("--pasta"));
    if (pasta.isEmpty()) {
        saida.texto(caso.prepararPastaPadrao().mensagem);
        pasta = caso.pastaPadrao();
    }

    // The command itself says to write again; the simplified model's
    // advantage is told, and the declaration is not converted.
    if (const auto pergunta = caso.perguntaGravarNovamente(id))
        saida.pergunta(*pergunta, true);
    if (const auto oferta = caso.ofertaSimplificada(id))
        saida.pergunta(oferta->pergunta, false);

    // The tax situation decides which of quotas and bank data apply. An option that does not apply
    // is reported on stderr but does not stop the write.
    const CasoGravarEntrega::SituacaoImposto situacao = caso.situacaoImposto(id);
    using Tipo = CasoGravarEntrega::SituacaoImposto::Tipo;
    if (situacao.tipo == Tipo::kPagar) {
        // The case keeps the count within 1 to its maximum. When it had to change the request, the
        // message shows the number asked, the maximum and the number that will be used.
        const CasoGravarEntrega::AjusteQuotas ajuste = caso.definirQuotas(id, quotas.value_or(situacao.numeroQuotas));
        if (ajuste.ajustado)
            saida.texto(QStringLiteral("Número de quotas %1 fora do limite de 1 a %2: a declaração será gravada com %3.")
                            .arg(ajuste.pedido)
                            .arg(ajuste.maximo)
                            .arg(ajuste.numero));
    } else if (quotas) {
        SaidaCli::erro(QStringLiteral("Não há imposto a pagar: --quotas não se aplica."));
    }
    if (situacao.tipo == Tipo::kRestituir) {
        // bancarios may be empty here. The case receives the optional as it is and may answer with
        // a warning, which is printed as a notification.
        const CasoGravarEntrega::Restituicao restituicao = caso.definirDadosRestituicao(id, bancarios);
        if (restituicao.aviso)
            saida.notificacao(*restituicao.aviso);
    } else if (bancarios) {
        SaidaCli::erro(QStringLiteral("Não há imposto a restituir: os dados bancários não se aplicam."));
    }

    // Pending items go to stderr, labelled Erro or Aviso with the form and the message. Nothing
    // here stops the write because of them.
    for (const Pendencia& p : caso.pendencias(id))
        SaidaCli::erro(QStringLiteral("%1: %2 - %3")
                           .arg(p.isErro() ? QStringLiteral("Erro") : QStringLiteral("Aviso"), p.getFicha(),
                                p.getMensagem()));

    const CasoGravarEntrega::Gravacao gravacao = caso.gravar(id, pasta);
    for (const Notificacao& n : gravacao.notificacoes)
        saida.notificacao(n);
    // concluir is reached only if the write returned. An exception thrown by any earlier step
    // skips it.
    contexto.sessao.concluir();
    if (saida.json())
        saida.valor(QJsonObject{{QStringLiteral("arquivo"), gravacao.arquivo}});
    else
        saida.texto(gravacao.arquivo);
    return Cli::kConcluido;
}

// The file is the positional argument, and the session is only read. In JSON the result says
// whether the file is a copy or a delivery file and whether a receipt was found. Text output
// prints the identity and, when present, the checked receipt.
int ComandosEntrega::validar(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    const QString arquivo = argumentos.argumento();
    if (arquivo.isEmpty())
        return Cli::uso(QStringLiteral("validar pede o arquivo"));
    const SaidaCli& saida = contexto.saida;
    const CasoValidarArquivo::Resultado resultado = CasoValidarArquivo(contexto.sessao.paraLeitura()).validar(arquivo);
    if (saida.json()) {
        QJsonObject objeto = identidadeJson(*resultado.id);
        objeto.insert(QStringLiteral("arquivo"), resultado.copia ? QStringLiteral("copia") : QStringLiteral("entrega"));
        objeto.insert(QStringLiteral("recibo"), !resultado.recibo.isEmpty());
        saida.valor(objeto);
    } else {
        saida.texto(descreverIdentidade(*resultado.id));
        if (!resultado.recibo.isEmpty())
            saida.texto(QStringLiteral("Recibo conferido: %1").arg(resultado.recibo));
    }
    return Cli::kConcluido;
}

// Both --cpf and --pasta are required. Without --substituir, the replacement question is answered
// no, and a copy the case then cancels ends in saida.recusa with the case's cancellation message.
int ComandosEntrega::copia(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    const QString cpf = argumentos.valor(QStringLiteral("--cpf"));
    const QString pasta = argumentos.valor(QStringLiteral("--pasta"));
    if (cpf.isEmpty() || pasta.isEmpty())
        return Cli::uso(QStringLiteral("copia pede --cpf e --pasta"));
    const SaidaCli& saida = contexto.saida;
    // The copy is written outside the data folder, which it only reads.
    IFachadaVAXO& fachada = contexto.sessao.paraLeitura();
    DeclaracaoAbertaCli aberta(fachada, cpf);
    CasoCopiaSeguranca caso(fachada);
    // Respostas carries the answer, keyed by the question's chave, into caso.gravar.
    // proximaPergunta is called once, so at most one question is asked.
    Respostas respostas;
    if (const auto pergunta = caso.proximaPergunta(aberta.id(), pasta, respostas)) {
        const bool substituir = argumentos.tem(QStringLiteral("--substituir"));
        saida.pergunta(*pergunta, substituir);
        respostas.responder(pergunta->chave, substituir);
    }
    const CasoCopiaSeguranca::Resultado resultado = caso.gravar(aberta.id(), pasta, respostas);
    if (resultado.cancelada)
        return saida.recusa(CasoCopiaSeguranca::kGravacaoCancelada);
    if (saida.json())
        saida.valor(QJsonObject{{QStringLiteral("arquivo"), resultado.arquivo}});
    else
        saida.texto(resultado.arquivo);
    return Cli::kConcluido;
}

namespace {

// A restore or last year's import: the replacement question answered by
// --substituir, then the file brought in.
template <class Caso>
int trazerArquivo(ContextoCli& contexto, const ArgumentosComando& argumentos, const QString& comando)
{
    const QString arquivo = argumentos.argumento();
    if (arquivo.isEmpty())
        return Cli::uso(QStringLiteral("%1 pede o arquivo").arg(comando));
    const SaidaCli& saida = contexto.saida;
    // Both case types are built the same way, from the writable facade and the tables folder.
    Caso caso(contexto.sessao.paraEscrita(), contexto.ini.getDirTabBases());
    Respostas respostas;
    if (const auto pergunta = caso.proximaPergunta(arquivo, respostas)) {
        const bool substituir = argumentos.tem(QStringLiteral("--substituir"));
        saida.pergunta(*pergunta, substituir);
        respostas.responder(pergunta->chave, substituir);
    }
    // if constexpr chooses restaurar or importar, because the two case types name their method
    // differently. The lambda lets resultado take whichever result type that call returns.
    const auto resultado = [&] {
        if constexpr (std::is_same_v<Caso, CasoRestaurarCopia>)
            return caso.restaurar(arquivo, respostas);
        else
            return caso.importar(arquivo, respostas);
    }();
    contexto.sessao.concluir();
    if (saida.json())
        saida.valor(identidadeJson(*resultado.id));
    else
        saida.texto(resultado.sucesso.mensagem);
    return Cli::kConcluido;
}

} // namespace

// Only the case type and the command name used in the usage message differ from importarAnterior.
int ComandosEntrega::restaurar(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    return trazerArquivo<CasoRestaurarCopia>(contexto, argumentos, QStringLiteral("restaurar"));
}

int ComandosEntrega::importarAnterior(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    return trazerArquivo<CasoImportarAnterior>(contexto, argumentos, QStringLiteral("importar-anterior"));
}
