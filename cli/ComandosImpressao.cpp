/*
 * Implements the commands that print to PDF. Each validates its options, reads through paraLeitura
 * and has a print case draw into a DestinoImpressao built on the --pdf path. It then finishes in
 * concluir, which writes the file or refuses. None of these commands calls sessao.concluir, since
 * they only read.
 */
#include "ComandosImpressao.h"

#include "Cli.h"
#include "ContextoCli.h"
#include "DeclaracaoAbertaCli.h"
#include "OpcoesComando.h"
#include "SaidaCli.h"
#include "SessaoCli.h"

#include "services/casos/CasoImprimirDeclaracao.h"
#include "services/casos/CasoImprimirPavo.h"
#include "services/casos/CasoImprimirRecibo.h"
#include "services/casos/CasoImprimirRelacao.h"
#include "services/casos/DestinoImpressao.h"

#include <QJsonObject>
#include <optional>

// When destino.concluir reports nothing drawn, the command is refused with a message naming the
// path that was not written. Otherwise the path is printed, and JSON also carries the
// destination's documentos.
int ComandosImpressao::concluir(ContextoCli& contexto, DestinoImpressao& destino)
{
    const SaidaCli& saida = contexto.saida;
    if (!destino.concluir())
        return saida.recusa(QStringLiteral("Nada a imprimir: as partes escolhidas não têm dados. O arquivo %1 não "
                                           "foi gravado.")
                                .arg(destino.arquivo()));
    if (saida.json())
        saida.valor(QJsonObject{{QStringLiteral("arquivo"), destino.arquivo()},
                                {QStringLiteral("documentos"), destino.documentos()}});
    else
        saida.texto(destino.arquivo());
    return Cli::kConcluido;
}

// --partes is checked twice. Names are first checked against the parts of both models, before any
// declaration is opened. After opening, they are checked against the model of this declaration.
int ComandosImpressao::imprimir(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    const QString cpf = argumentos.valor(QStringLiteral("--cpf"));
    const QString pdf = argumentos.valor(QStringLiteral("--pdf"));
    if (cpf.isEmpty() || pdf.isEmpty())
        return Cli::uso(QStringLiteral("imprimir pede --cpf e --pdf"));
    std::optional<QStringList> partes;
    if (argumentos.tem(QStringLiteral("--partes"))) {
        // Empty pieces are dropped and the rest trimmed, so "a,,b" gives two parts, and ",,,"
        // gives an empty list that is refused.
        partes = argumentos.valor(QStringLiteral("--partes")).split(u',', Qt::SkipEmptyParts);
        for (QString& parte : *partes)
            parte = parte.trimmed();
        if (partes->isEmpty())
            return Cli::uso(QStringLiteral("imprimir: --partes pede os nomes das partes, separados por vírgulas"));
        QStringList desconhecidas;
        for (const QString& parte : *partes)
            if (!CasoImprimirDeclaracao::nomesPartes(true).contains(parte)
                && !CasoImprimirDeclaracao::nomesPartes(false).contains(parte))
                desconhecidas << parte;
        if (!desconhecidas.isEmpty())
            return Cli::uso(QStringLiteral("imprimir: parte desconhecida: %1").arg(desconhecidas.join(u", ")));
    }

    IFachadaVAXO& fachada = contexto.sessao.paraLeitura();
    DeclaracaoAbertaCli aberta(fachada, cpf);
    const IdDeclaracao& id = aberta.id();
    if (partes) {
        // A name that exists only in the other model gets this message naming the model, instead
        // of the unknown-part message.
        const QStringList outroModelo = CasoImprimirDeclaracao::partesDesconhecidas(id.isCompleta(), *partes);
        if (!outroModelo.isEmpty())
            return Cli::uso(QStringLiteral("imprimir: a declaração do modelo %1 não tem a parte: %2")
                                .arg(id.isCompleta() ? QStringLiteral("completo") : QStringLiteral("simplificado"),
                                     outroModelo.join(u", ")));
    }
    DestinoImpressao destino(pdf);
    // When --partes is absent, the empty optional is passed on and the case chooses the parts
    // itself.
    CasoImprimirDeclaracao(fachada).imprimir(id, destino, partes);
    return concluir(contexto, destino);
}

int ComandosImpressao::pavo(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    const QString cpf = argumentos.valor(QStringLiteral("--cpf"));
    const QString pdf = argumentos.valor(QStringLiteral("--pdf"));
    if (cpf.isEmpty() || pdf.isEmpty())
        return Cli::uso(QStringLiteral("pavo pede --cpf e --pdf"));
    QList<int> quotas;
    // --quota may be given several times. For example, --quota 2 --quota 3 prints only those two
    // quotas, and a non-integer value stops the command before the declaration is opened.
    for (const QString& texto : argumentos.valores(QStringLiteral("--quota"))) {
        bool ok = false;
        const int quota = texto.toInt(&ok);
        if (!ok)
            return Cli::uso(QStringLiteral("pavo: --quota pede um número inteiro: %1").arg(texto));
        quotas << quota;
    }
    const bool codigoBarras = argumentos.tem(QStringLiteral("--codigo-barras"));

    const SaidaCli& saida = contexto.saida;
    IFachadaVAXO& fachada = contexto.sessao.paraLeitura();
    DeclaracaoAbertaCli aberta(fachada, cpf);
    const IdDeclaracao& id = aberta.id();
    CasoImprimirPavo caso(fachada);
    // The situation also yields the number of printable quotas, which fills the list below when no
    // --quota was given.
    const CasoImprimirPavo::Situacao situacao = caso.situacao(id, codigoBarras);
    for (const Notificacao& aviso : situacao.avisos)
        saida.notificacao(aviso);
    // Every quota that can be printed, unless some were asked.
    if (quotas.isEmpty())
        for (int q = 1; q <= situacao.quotas; ++q)
            quotas << q;
    DestinoImpressao destino(pdf);
    caso.imprimir(id, quotas, codigoBarras, destino);
    return concluir(contexto, destino);
}

// recibo needs no CPF, since the receipt is taken from the delivery file given as the positional
// argument.
int ComandosImpressao::recibo(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    const QString arquivo = argumentos.argumento();
    const QString pdf = argumentos.valor(QStringLiteral("--pdf"));
    if (arquivo.isEmpty() || pdf.isEmpty())
        return Cli::uso(QStringLiteral("recibo pede o arquivo de entrega e --pdf"));
    DestinoImpressao destino(pdf);
    CasoImprimirRecibo(contexto.sessao.paraLeitura()).imprimir(arquivo, destino);
    return concluir(contexto, destino);
}

// The list of declarations needs only --pdf.
int ComandosImpressao::relacao(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    const QString pdf = argumentos.valor(QStringLiteral("--pdf"));
    if (pdf.isEmpty())
        return Cli::uso(QStringLiteral("relacao pede --pdf"));
    DestinoImpressao destino(pdf);
    CasoImprimirRelacao(contexto.sessao.paraLeitura()).imprimir(destino);
    return concluir(contexto, destino);
}
