/*
 * Prints the delivery receipt of one declaration file by reading the file back through the
 * declaration reader and laying it out with LayoutRelatorio. imprimir reads the identification and
 * validates the file. It then takes the header hash, the DR record and the first R9 record, and
 * builds the reception stamp through carimbo before any page is started. carimbo looks first for a
 * receipt file beside the delivery file, as found by arquivoRecibo, and otherwise for a
 * CONTROL.BIN in the same folder. The receipt number is printed once formatted by
 * numeroReciboFormatado and once, in the closing warning, without formatting.
 */
#include "RelatorioRecibo.h"

#include "LayoutRelatorio.h"

#include "core/EInvalido.h"
#include "core/Evaxo.h"
#include "core/Formatador.h"
#include "delivery/DocumentoControlBin.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "delivery/TRegistroVAXOTXT.h"
#include "model/ClasseNumeroRecibo.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Field text with surrounding blanks trimmed, so an unfilled fixed-width field reads as empty and
// tests such as isEmpty or == "1" work on it.
QString texto(const TRegistroVAXOTXT& r, const char* campo)
{
    return r.campo(QString::fromLatin1(campo)).getTexto().trimmed();
}

double decimal(const TRegistroVAXOTXT& r, const char* campo)
{
    return r.campo(QString::fromLatin1(campo)).getDecimal();
}

// Joins area code and number with one space and then trims. An empty area code gives just the
// number, and two empty parts give an empty cell rather than a lone blank.
QString telefone(const QString& ddd, const QString& numero)
{
    return (ddd + u' ' + numero).trimmed();
}

// Raised when CONTROL.BIN's signature does not match the declaration's hash; the '\r' splits it
// into two lines.
const QString kReciboNaoConfere = QStringLiteral(
    "As informações do recibo da declaração não correspondem à declaração selecionada.\rO recibo não será impresso.");

} // namespace

QString RelatorioRecibo::nomeDocumento(const IdDeclaracao& id)
{
    return id.getCPFFormatado() + QStringLiteral("-Recibo-VAXO2003");
}

QString RelatorioRecibo::numeroReciboFormatado(const QString& hash)
{
    // completarNumeroRecibo supplies the full digit string. The loop takes pairs at offsets 0, 2,
    // 4, 6 and 8, with a dot before every pair but the first, then adds a hyphen and everything
    // from offset 10 on: "123456789012" gives "12.34.56.78.90-12".
    const QString numero = ClasseNumeroRecibo::completarNumeroRecibo(hash);
    QString formatado;
    for (int i = 0; i < 10; i += 2) {
        if (i > 0)
            formatado += u'.';
        formatado += numero.mid(i, 2);
    }
    return formatado + u'-' + numero.mid(10);
}

QString RelatorioRecibo::arquivoRecibo(const QString& arquivoDeclaracao)
{
    const QFileInfo info(arquivoDeclaracao);
    const QDir pasta = info.dir();
    // Candidates are tried in a fixed order, the complete base name first and then the first eight
    // characters of the full file name, each with ".REC" before ".rec". The first existing regular
    // file wins: "DECLARACAO1.TXT" tries DECLARACAO1.REC, DECLARACAO1.rec, DECLARAC.REC and
    // DECLARAC.rec.
    for (const QString& base : {info.completeBaseName(), info.fileName().left(8)})
        for (const QString& extensao : {QStringLiteral(".REC"), QStringLiteral(".rec")}) {
            const QString caminho = pasta.filePath(base + extensao);
            if (QFileInfo(caminho).isFile())
                return caminho;
        }
    return QString();
}

QStringList RelatorioRecibo::carimbo(IFachadaVAXO& fachada, const QString& arquivoDeclaracao, const IdDeclaracao& id,
    const QString& hash)
{
    const QString rec = arquivoRecibo(arquivoDeclaracao);
    if (!rec.isEmpty()) {
        RepositorioDeclaracaoCentralTXT recibo(fachada, LeiautesTXT::kFamiliaRecibo, rec);
        // Both checks run before any field is read, so a receipt for another identification or
        // another hash stops the stamp before any of its lines is built.
        recibo.validarRecibo(id);
        const std::unique_ptr<TRegistroVAXOTXT> rc = recibo.getRegistroRC();
        rc->verificarRecibo(hash);
        const QString indicador = texto(*rc, "IN_APLIC_TRANSM");
        const QString aplicacao = texto(*rc, "APLIC_TRANSMISSAO");
        const QString agente = texto(*rc, "COD_AG_TRANSMISSOR");
        QString transmissao;
        // Indicator "1" or an empty application name prints a single blank after "Internet".
        // Indicator "2" appends the application name, followed by the agent code unless that code
        // is "999". Any other indicator leaves the suffix empty.
        if (indicador == u"1" || aplicacao.isEmpty())
            transmissao = QStringLiteral(" ");
        else if (indicador == u"2")
            transmissao = agente == u"999" ? aplicacao : aplicacao + agente;
        // Date and time parts use getTextoFormatado, the field's own formatted text, rather than
        // the trimmed text used for the other fields.
        const auto dois = [&](const char* campo) {
            return rc->campo(QString::fromLatin1(campo)).getTextoFormatado();
        };
        return {QStringLiteral("    Declaração recebida via Internet ") + transmissao,
            QStringLiteral("     pelo Agente Receptor TEKLAN"),
            QStringLiteral("       em ") + dois("DIAREC") + u'/' + dois("MESREC") + u'/' + dois("ANOREC")
                + QStringLiteral(" às ") + dois("HORAREC") + u':' + dois("MINREC") + u':' + dois("SEGREC"),
            QString(18, u' ') + texto(*rc, "ASSINATURA")};
    }

    // Delivered on a disk: the receiving agent's control file, whose
    // signature is the hash of the declaration it received.
    const QString controle = QFileInfo(arquivoDeclaracao).dir().filePath(QStringLiteral("CONTROL.BIN"));
    // With neither a receipt file nor CONTROL.BIN the stamp is empty, and imprimir then draws no
    // box for it.
    if (!QFileInfo(controle).isFile())
        return {};
    DocumentoControlBin documento(controle);
    // Raises when the control file's signature is not this declaration's hash, so a control file
    // left by another delivery is not printed as this one's stamp.
    if (!documento.confereAssinatura(hash))
        throw EErroVaxo(kReciboNaoConfere);
    const TRegistroVAXOTXT& r = documento.getRegistro();
    return {QStringLiteral("    Declaração recebida pelo Agente"),
        QStringLiteral("     Receptor ") + texto(r, "RECEPTOR") + QStringLiteral(" no lote ") + texto(r, "NR_LOTE"),
        QStringLiteral("       em ") + texto(r, "DATA_RECEPCAO") + QStringLiteral(" às ") + texto(r, "HORA_RECEPCAO"),
        QString(18, u' ') + r.campo(QStringLiteral("NR_CONTROLE")).getTextoFormatado()};
}

void RelatorioRecibo::imprimir(const QString& arquivoDeclaracao)
{
    RepositorioDeclaracaoCentralTXT repositorio(fachada_, LeiautesTXT::kFamiliaDeclaracao, arquivoDeclaracao);
    // The identification is read before validarArquivo; the hash, DR and R9 records are read after
    // it, all from the same repository.
    const IdDeclaracaoPtr id = repositorio.lerIdentificacao();
    repositorio.validarArquivo();
    const QString hash = repositorio.getHash();
    const std::unique_ptr<TRegistroVAXOTXT> dr = repositorio.getRegistroDR();
    ListaRegistrosTXT r9 = repositorio.registrosDoTipo(QStringLiteral("R9"));
    // Without an R9 record there is no receipt number to print, so the file is refused.
    if (r9.empty())
        throw EInvalido(QStringLiteral("Registro R9 inválido no arquivo."));
    const QString numeroRecibo = r9.front()->campo(QStringLiteral("NR_HASH")).getTextoFormatado();
    // The stamp is built here, ahead of LayoutRelatorio and iniciar, so any exception from the
    // receipt checks leaves the output without a started document.
    const QStringList linhasCarimbo = carimbo(fachada_, arquivoDeclaracao, *id, hash);

    // IN_COMPLETA picks the title line between the complete and the simplified model.
    const bool completa = dr->campo(QStringLiteral("IN_COMPLETA")).getBooleano();
    LayoutRelatorio l(saida_, LayoutRelatorio::Cabecalho{
        {QStringLiteral("RECIBO DE ENTREGA DA DECLARAÇÃO DE ")
                + (completa ? QStringLiteral("AJUSTE ANUAL COMPLETA") : QStringLiteral("AJUSTE ANUAL SIMPLIFICADA")),
            QStringLiteral("EXERCÍCIO 2003"), QStringLiteral("Ano-Calendario 2002")},
        QString(), QString()});
    l.iniciar(nomeDocumento(*id));

    l.secao(QStringLiteral("IDENTIFICAÇÃO DO DECLARANTE"));
    const QString cpf = texto(*dr, "NR_CPF");
    const QString cep = texto(*dr, "NR_CEP");
    const QString uf = texto(*dr, "SG_UF");
    l.campos({{QStringLiteral("CPF:"), Formatador::formataCPF(cpf)}, {QStringLiteral("Nome:"), texto(*dr, "NM_NOME ")}});
    l.campos({{QStringLiteral("Endereço:"), texto(*dr, "NM_LOGRA")}, {QStringLiteral("Número:"), texto(*dr, "NR_NUMERO")}});
    l.campos({{QStringLiteral("Complemento:"), texto(*dr, "NM_COMPLEM")},
        {QStringLiteral("Bairro/Distrito:"), texto(*dr, "NM_BAIRRO")}});
    // An eight-digit CEP is split after five digits, so "12345678" becomes "12345-678". UF "EX" or
    // any other length prints the field as read.
    l.campos({{QStringLiteral("CEP:"), uf != u"EX" && cep.size() == 8 ? cep.left(5) + u'-' + cep.mid(5) : cep},
        {QStringLiteral("Município:"), texto(*dr, "NM_MUNICIP")}});
    l.campos({{QStringLiteral("UF:"), uf},
        {QStringLiteral("Telefone:"), telefone(texto(*dr, "NR_DDD_TELEFONE"), texto(*dr, "NR_TELEFONE"))}});
    l.campos({{QStringLiteral("Fax:"), telefone(texto(*dr, "NR_DDD_FAX"), texto(*dr, "NR_FAX"))},
        {QStringLiteral("E-mail:"), texto(*dr, "NM_EMAIL")}});
    l.linhaValor(QStringLiteral("Declaração é retificadora?"),
        dr->campo(QStringLiteral("IN_RETIFICADORA")).getSimNao() == kFlagSim ? QStringLiteral("SIM")
                                                                           : QStringLiteral("NÃO"));

    l.secao(QStringLiteral("INFORMAÇÕES DA DECLARAÇÃO"));
    l.valoresEmReais();
    l.linhaValor(QStringLiteral("TOTAL RENDIMENTOS TRIBUTÁVEIS"), decimal(*dr, "VR_TOTTRIB"));
    l.linhaValor(QStringLiteral("IMPOSTO DEVIDO"), decimal(*dr, "VR_IMPDEV"));
    l.linhaValor(QStringLiteral("IMPOSTO A RESTITUIR"), decimal(*dr, "VR_IMPREST"));
    l.linhaValor(QStringLiteral("SALDO DO IMPOSTO A PAGAR"), decimal(*dr, "VR_IMPPAGAR"));
    l.subsecao(QStringLiteral("IMPOSTO A PAGAR"));
    l.linhaValor(QStringLiteral("GANHO DE CAPITAL - MOEDA EM ESPÉCIE"), decimal(*dr, "VR_VCMOEDAEST"));

    const int quotas = dr->campo(QStringLiteral("NR_QUOTAS")).getInteiro();
    // The refund is truncated toward zero before the test, so 0.99 counts as no refund. A refund
    // of at least one whole unit takes precedence over instalments, which need two or more quotas.
    // With neither, no block is printed.
    if (static_cast<qint64>(decimal(*dr, "VR_IMPREST")) >= 1) {
        l.secao(QStringLiteral("RESTITUIÇÃO"));
        l.linhaValor(QStringLiteral("CÓDIGO DO BANCO"), texto(*dr, "NR_BANCO"));
        l.linhaValor(QStringLiteral("AGÊNCIA BANCÁRIA"), texto(*dr, "NR_AGENCIA "));
    } else if (quotas >= 2) {
        l.secao(QStringLiteral("PARCELAMENTO  (Vencimento da 1ª quota em 30/04/2003)"));
        l.linhaValor(QStringLiteral("NÚMERO DE QUOTAS"), QString::number(quotas));
        l.linhaValor(QStringLiteral("VALOR DA QUOTA"), decimal(*dr, "VR_QUOTA"));
    }

    l.secao(QStringLiteral("NÚMERO DO RECIBO"));
    l.texto(numeroReciboFormatado(numeroRecibo), true);
    l.espaco(2);
    // An empty stamp skips the box but keeps both spacings around it.
    if (!linhasCarimbo.isEmpty())
        l.quadro(linhasCarimbo);
    l.espaco(2);
    // The warning repeats the receipt number completed, but without the dots and hyphen.
    l.texto(kAtencao + ClasseNumeroRecibo::completarNumeroRecibo(numeroRecibo), true);
    l.terminar();
}
