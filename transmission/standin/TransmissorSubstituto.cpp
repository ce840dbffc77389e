/*
 * Receives a delivery file the way the receiving side would and answers with a code and a message.
 * receber first runs conferir, which reads the file's bytes and checks its lines, header, records
 * and whole-file hash; only a file that passes is copied into the outbox and given a receipt of
 * three records built by linhasRecibo and signed through HashAdaptor::assinarRecibo. The settings
 * come from arquivoConfiguracao and lerConfiguracao before receber is called, and the moment
 * passed in stamps both the receipt and the message. The codes are 0 for success, kRecusado for a
 * failing file, kSemConexao when set to refuse, kErroGravacao when writing fails.
 */
#include "TransmissorSubstituto.h"

#include "core/ArquivoIni.h"
#include "core/Cp1252.h"
#include "core/EInvalido.h"
#include "core/Excecao.h"
#include "core/Formatador.h"
#include "core/GravacaoSegura.h"
#include "core/TIni.h"
#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/HashAdaptor.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/TRegistroVAXOTXT.h"
#include "model/IdDeclaracao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString comSeparador(const QString& pasta)
{
    // Keeps the outbox ending in one slash so receber can add a file name by plain concatenation.
    return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}

// One receipt record, its line normalised and its control worked out.
QString linhaRegistro(TRegistroVAXOTXT& registro)
{
    // The control is worked out after normalising, so it covers the normalised line that goes into
    // the receipt.
    registro.setLinha(Formatador::normalizaTexto(registro.getLinha()));
    return registro.calcularControle();
}

// What conferir gives receber: the raw bytes for the copy and the MD5, and the header's CPF, name
// and hash for the receipt and the message.
struct Recebida {
    QString cpf;
    QString nome;
    QString hash;
    QByteArray bytes;
};

// The delivery file checked as the receiving side checks it; its failures
// raise their messages.
Recebida conferir(const QString& arquivo)
{
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        throw EInvalido(QStringLiteral("Arquivo de leitura inválido - ") + arquivo);
    Recebida recebida;
    // Read whole before parsing, so the outbox copy and the MD5 in the receipt come from the exact
    // bytes received.
    recebida.bytes = entrada.readAll();
    entrada.close();

    DocumentoAjusteTXT documento(LeiautesTXT::kFamiliaDeclaracao, arquivo);
    documento.ler();
    const auto header = documento.lerHeader();
    IdDeclaracao id;
    id.setCPF(header->campo(QStringLiteral("NR_CPF")).getTexto());
    // Tested before the line, header and record checks; the \r in this message is turned into a
    // blank by receber.
    if (!IdDeclaracao::identificadorSeguro(id.getCPF()))
        throw EInvalido(QStringLiteral("Arquivo não é declaração VAXO.\rOperação cancelada."));
    documento.verificarLinhas();
    documento.verificarHeader(id, true);
    documento.verificarRegistros();
    // Example: a header NR_HASH that differs from what calcularHash gives over the lines raises
    // here even when every line's own control passed.
    recebida.hash = header->campo(QStringLiteral("NR_HASH")).getTextoFormatado();
    if (documento.calcularHash() != recebida.hash)
        throw EInvalido(QStringLiteral("Número de controle do arquivo não confere com o conteúdo das linhas."));
    recebida.cpf = id.getCPF();
    recebida.nome = header->campo(QStringLiteral("NM_NOME")).getTexto();
    return recebida;
}

} // namespace

QString TransmissorSubstituto::arquivoConfiguracao(const QString& pastaBiblioteca)
{
    // A non-empty variable wins without any test that its file exists; an empty one counts as
    // unset.
    const QString doAmbiente = qEnvironmentVariable(kVariavelAmbiente);
    if (!doAmbiente.isEmpty())
        return doAmbiente;
    // Taken only when it is an existing file; otherwise the name beside the library folder is
    // returned even if that file is absent.
    const QString doSistema = TIni::obter()->getDirSistema() + QStringLiteral("kur-ier.ini");
    if (QFileInfo(doSistema).isFile())
        return doSistema;
    return QDir(pastaBiblioteca).absoluteFilePath(QStringLiteral("kur-ier.ini"));
}

TransmissorSubstituto::Configuracao TransmissorSubstituto::lerConfiguracao(const QString& arquivo)
{
    const ArquivoIni ini(arquivo);
    const QString secao = QString::fromLatin1(kSecao);
    const QDir pasta = QFileInfo(arquivo).absoluteDir();
    Configuracao configuracao;
    const QString saida = ini.lerTexto(secao, QStringLiteral("Saida"));
    // Relative outboxes are resolved from the settings file's folder: with the settings in /a/b,
    // an empty Saida gives /a/b/saida/ and "../out" gives /a/out/, while an absolute Saida stays
    // as it is; the slash goes back on after cleanPath removes it.
    configuracao.saida = comSeparador(QDir::cleanPath(pasta.absoluteFilePath(saida.isEmpty() ? QStringLiteral("saida") : saida)));
    bool numero = false;
    // Only a number changes the default: 1 stays 1, any other number becomes 0, and text that is
    // not a number keeps 1.
    const int gateway = ini.lerTexto(secao, QStringLiteral("Gateway")).toInt(&numero);
    if (numero)
        configuracao.gateway = gateway == 1 ? 1 : 0;
    const QString local = ini.lerTexto(secao, QStringLiteral("Local"));
    if (!local.isEmpty())
        configuracao.local = local;
    const QString remessa = ini.lerTexto(secao, QStringLiteral("Remessa"));
    if (!remessa.isEmpty())
        configuracao.remessa = remessa;
    configuracao.recusar = ini.lerBooleano(secao, QStringLiteral("Recusar"));
    return configuracao;
}

QStringList TransmissorSubstituto::linhasRecibo(const QString& cpf, const QString& hashDeclaracao, const QString& md5,
    const QDateTime& momento, const Configuracao& configuracao)
{
    const QDate data = momento.date();
    const QTime hora = momento.time();

    // Each record starts from the receipt layout and gets its NR_REG and the same NR_CPF, so all
    // three lines carry one CPF.
    TRegistroVAXOTXT hc(LeiautesTXT::kFamiliaRecibo, QStringLiteral("HC"));
    hc.campo(QStringLiteral("NR_REG")).setTexto(QStringLiteral("HC"));
    hc.campo(QStringLiteral("NR_CPF")).setTexto(cpf);

    TRegistroVAXOTXT rc(LeiautesTXT::kFamiliaRecibo, QStringLiteral("RC"));
    rc.campo(QStringLiteral("NR_REG")).setTexto(QStringLiteral("RC"));
    rc.campo(QStringLiteral("NR_CPF")).setTexto(cpf);
    rc.campo(QStringLiteral("DIAREC")).setInteiro(data.day());
    rc.campo(QStringLiteral("MESREC")).setInteiro(data.month());
    rc.campo(QStringLiteral("ANOREC")).setInteiro(data.year());
    rc.campo(QStringLiteral("HORAREC")).setInteiro(hora.hour());
    rc.campo(QStringLiteral("MINREC")).setInteiro(hora.minute());
    rc.campo(QStringLiteral("SEGREC")).setInteiro(hora.second());
    // Cut to 25 and 4 characters before being set.
    rc.campo(QStringLiteral("LOCALREC")).setTexto(configuracao.local.left(25));
    rc.campo(QStringLiteral("NR_REMESSA")).setTexto(configuracao.remessa.left(4));
    // The signature takes the CPF prefixed with "000", the declaration's hash and the same day,
    // month, year, hour, minute and second written into the fields above.
    rc.campo(QStringLiteral("ASSINATURA"))
        .setTexto(HashAdaptor::assinarRecibo(QStringLiteral("000") + cpf, hashDeclaracao, data.day(), data.month(),
            data.year(), hora.hour(), hora.minute(), hora.second()));
    rc.campo(QStringLiteral("GATEWAY")).setInteiro(configuracao.gateway);
    // Delivered by the transmitter itself: the receipt names no agent.
    rc.campo(QStringLiteral("IN_APLIC_TRANSM")).setInteiro(1);

    TRegistroVAXOTXT tc(LeiautesTXT::kFamiliaRecibo, QStringLiteral("TC"));
    tc.campo(QStringLiteral("NR_REG")).setTexto(QStringLiteral("TC"));
    tc.campo(QStringLiteral("NR_CPF")).setTexto(cpf);
    tc.campo(QStringLiteral("MD5")).setTexto(md5);

    // The list order HC, RC, TC is the order of the lines in the written receipt.
    return {linhaRegistro(hc), linhaRegistro(rc), linhaRegistro(tc)};
}

TransmissorSubstituto::Resposta TransmissorSubstituto::receber(const QString& arquivo,
    const Configuracao& configuracao, const QDateTime& momento)
{
    Recebida recebida;
    try {
        recebida = conferir(arquivo);
    } catch (const Excecao& erro) {
        // Any \r in the failure's message becomes a blank in the answer.
        return {kRecusado, QStringLiteral("Declaração recusada pelo Kurierpost local: %1")
                               .arg(QString(erro.mensagem()).replace(u'\r', u' '))};
    }
    // Refusal is decided only after the file passed, so a failing file still gets kRecusado when
    // refusal is configured.
    if (configuracao.recusar)
        return {kSemConexao, QStringLiteral("Não foi possível transmitir a declaração: o Kurierpost local está "
                                            "configurado para recusar as transmissões.")};

    const QFileInfo info(arquivo);
    const QString copia = configuracao.saida + info.fileName();
    // Same naming as TransmissorTXT::arquivoRecibo: the receipt goes beside the delivery file, not
    // into the outbox.
    const QString recibo = info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".REC"));
    // MD5 of the exact bytes received, as upper-case hexadecimal.
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(recebida.bytes, QCryptographicHash::Md5).toHex().toUpper());
    try {
        // The outbox is created on demand; a failure to create it is reported under the copy's
        // name.
        if (!QDir().mkpath(configuracao.saida))
            throw EEntradaSaida(QStringLiteral("Erro de escrita no arquivo ") + copia + u'.');
        // The copy is written before the receipt: if the receipt then fails, the answer is
        // kErroGravacao while the copy remains in the outbox.
        GravacaoSegura::gravar(copia, recebida.bytes);
        const QStringList linhas = linhasRecibo(recebida.cpf, recebida.hash, md5, momento, configuracao);
        // Lines joined with CR LF and ended with one more, then encoded with Cp1252::codificar.
        GravacaoSegura::gravar(recibo, Cp1252::codificar(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    } catch (const Excecao& erro) {
        return {kErroGravacao, QStringLiteral("A declaração não foi transmitida: %1").arg(erro.mensagem())};
    }
    // The name is trimmed, the date is written as dd/MM/yyyy and the time as HH:mm:ss on the
    // 24-hour clock.
    return {0, QStringLiteral("Declaração de %1, CPF %2, recebida pelo Kurierpost local em %3 às %4. "
                              "Cópia entregue em %5; recibo gravado em %6.")
                   .arg(recebida.nome.trimmed(), Formatador::formataCPF(recebida.cpf),
                       momento.date().toString(QStringLiteral("dd/MM/yyyy")),
                       momento.time().toString(QStringLiteral("HH:mm:ss")), copia, recibo)};
}
