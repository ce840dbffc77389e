/*
 * Builds the payment gateway's offer, its parameter string and its redirect page from a
 * transmitted delivery file. oferecerPagamento reads the receipt's "RC" GATEWAY value to choose
 * between the payment and information texts. abrirPagamento calls enderecoPagamento, which checks
 * the file against the CPF and its receipt, gathers the "DR" values, hash and configured gateway
 * value, and encodes them with parametros. abrirEndereco then writes a page redirecting to that
 * address in the application folder. parametros joins six encoded groups, each followed by a
 * two-letter tag, and appends a hexadecimal character sum and a final "Y".
 */
#include "GatewayAdaptor.h"

#include "TransmissorTXT.h"

#include "core/Cp1252.h"
#include "core/EInvalido.h"
#include "core/Excecao.h"
#include "core/GravacaoSegura.h"
#include "core/TClasseStr.h"
#include "core/TIni.h"
#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/HashAdaptor.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"

#include <QFileInfo>

#include <cmath>

namespace {

// Upper bound on one encoded group's length in parametros; the two-letter tag is not counted, and
// a longer group throws Excecao.
constexpr int kTamanhoGrupo = 100;

bool soDigitos(const QString& texto, qsizetype tamanho)
{
    // The length must match exactly and TClasseStr::SoNumeros must accept the text.
    return texto.size() == tamanho && TClasseStr::SoNumeros(texto);
}

// The tax to pay in centavos, 13 digits: zero-filled on the left, or its
// first 13 when longer.
QString centavos13(double valor)
{
    // Negative amounts count as zero, and the value passes through TClasseStr::TruncaDuasCasas
    // before scaling; llround absorbs the binary error of the multiplication. For example 1234.56
    // gives 123456 centavos, written "0000000123456".
    const qint64 centavos = std::llround(std::max(0.0, TClasseStr::TruncaDuasCasas(valor)) * 100.0);
    const QString digitos = QString::number(centavos);
    // An amount over 13 digits keeps its leading digits, not its trailing ones.
    return digitos.size() > 13 ? digitos.left(13) : digitos.rightJustified(13, u'0');
}

// A number group: the digits of its pieces joined, written in upper-case
// hexadecimal (at most 19 digits, so the value fits 64 bits).
QString grupoNumerico(const QString& digitos)
{
    // Nineteen decimal digits always stay below 2^64, so toULongLong cannot overflow.
    if (digitos.size() > 19 || !TClasseStr::SoNumeros(digitos))
        throw Excecao(QStringLiteral("Grupo numérico inválido para o gateway de pagamento: %1").arg(digitos));
    // For example "12345" becomes "3039".
    return QString::number(digitos.toULongLong(), 16).toUpper();
}

// A text group: each character's decimal code preceded by "0". Only
// characters whose code has two digits (blank, digits, upper-case letters)
// go in, so every character takes exactly three digits.
QString grupoTexto(const QString& texto)
{
    QString grupo;
    for (const QChar c : texto) {
        const int codigo = c.unicode();
        // A lower-case letter (code 100 or more) or a control character throws rather than
        // producing a group of uneven width.
        if (codigo < 10 || codigo > 99)
            throw Excecao(QStringLiteral("Caractere inválido para o gateway de pagamento: %1").arg(texto));
        grupo += QLatin1Char('0');
        // For example "SP" gives "083080", from 'S' = 83 and 'P' = 80.
        grupo += QString::number(codigo);
    }
    return grupo;
}

// An address as it may stand inside the page's script: every character that
// could end the script's quotes or the script itself, and anything outside
// printable ASCII, is percent-encoded.
QString enderecoSeguro(const QString& endereco)
{
    static const QByteArray kProibidos = "'\"\\<>` ";
    QString resultado;
    // Works on UTF-8 bytes, so each byte of a non-ASCII character is escaped on its own: 'é' gives
    // "%C3%A9".
    for (const char byte : endereco.toUtf8()) {
        const auto b = static_cast<unsigned char>(byte);
        // A space becomes "%20" and a single quote becomes "%27".
        if (b < 0x21 || b > 0x7E || kProibidos.contains(byte))
            resultado += QLatin1Char('%') + QStringLiteral("%1").arg(int(b), 2, 16, QLatin1Char('0')).toUpper();
        else
            resultado += QLatin1Char(byte);
    }
    return resultado;
}

} // namespace

const QString GatewayAdaptor::kTitulo = QStringLiteral("VAXO2003");
const QString GatewayAdaptor::kTextoPagamento = QStringLiteral(
    "Desejando efetuar o pagamento/agendamento do seu débito ou obter mais informações, clique \r\nno botão Continuar.");
const QString GatewayAdaptor::kBotaoPagamento = QStringLiteral("&Continuar");
const QString GatewayAdaptor::kTextoInformacao = QStringLiteral(
    "Para efetuar o pagamento on-line das quotas do imposto, acesse a página da WJB na Internet, "
    "opção Serviços, item Pagamento.");
const QString GatewayAdaptor::kBotaoInformacao = QStringLiteral("Página da WJB");
const QString GatewayAdaptor::kErroConexao = QStringLiteral("Seu micro não está configurado conexão com a Internet.");
const QString GatewayAdaptor::kErroConexaoPagamento = QStringLiteral(
    "Seu micro não está configurado conexão com a Internet.\rO agendamento de pagamento via Internet não poderá ser "
    "realizado.");
const QString GatewayAdaptor::kErroNavegador = QStringLiteral("Não foi possível conectar na Internet. ");
const QString GatewayAdaptor::kErroArquivoPagina = QStringLiteral("Erro preparando arquivo de acesso à Internet. ");

int GatewayAdaptor::lerIndicadorGateway(const QString& arquivoRecibo)
{
    // A missing receipt gives 0, which formaOferta turns into the information offer.
    if (!QFileInfo(arquivoRecibo).isFile())
        return 0;
    DocumentoAjusteTXT recibo(LeiautesTXT::kFamiliaRecibo, arquivoRecibo);
    recibo.ler();
    const ListaRegistrosTXT registros = recibo.registrosDoTipo(QStringLiteral("RC"));
    // A receipt without an "RC" record also gives 0; when there are several, only the first is
    // read.
    if (registros.empty())
        return 0;
    return registros.front()->campo(QStringLiteral("GATEWAY")).getInteiro();
}

bool GatewayAdaptor::deveOferecerPagamento(double impostoAPagar, bool gatewayDisponivel)
{
    // The threshold applies to the value after TruncaDuasCasas, the same step centavos13 takes, so
    // the offer and the encoded amount see one figure.
    return gatewayDisponivel && TClasseStr::TruncaDuasCasas(impostoAPagar) >= 10.0;
}

GatewayAdaptor::FormaOferta GatewayAdaptor::formaOferta(int indicadorGateway, bool retificadora)
{
    // Any indicator other than 1, including the 0 for a missing receipt, gives Informacao, and so
    // does a declaration with retificadora set.
    return indicadorGateway == 1 && !retificadora ? FormaOferta::Pagamento : FormaOferta::Informacao;
}

GatewayAdaptor::OfertaPagamento GatewayAdaptor::oferecerPagamento(const QString& arquivo, const IdDeclaracao& id)
{
    // The receipt's name is derived from the delivery file's name by
    // TransmissorTXT::arquivoRecibo.
    const int indicador = lerIndicadorGateway(TransmissorTXT::arquivoRecibo(arquivo));
    OfertaPagamento oferta;
    oferta.forma = formaOferta(indicador, id.getRetificadora() == kFlagSim);
    oferta.titulo = kTitulo;
    if (oferta.forma == FormaOferta::Pagamento) {
        oferta.texto = kTextoPagamento;
        oferta.botao = kBotaoPagamento;
    } else {
        oferta.texto = kTextoInformacao;
        oferta.botao = kBotaoInformacao;
    }
    return oferta;
}

std::unique_ptr<TRegistroVAXOTXT> GatewayAdaptor::registroGateway(const DadosGateway& dados)
{
    // The record exists only to render a line for controleGateway; its fields are set by name and
    // laid out by LeiautesTXT::kFamiliaGateway.
    auto registro = std::make_unique<TRegistroVAXOTXT>(LeiautesTXT::kFamiliaGateway, QString());
    registro->campo(QStringLiteral("NR_CPF")).setTexto(dados.cpf);
    registro->campo(QStringLiteral("VR_IMP_PAGAR")).setDecimal(dados.impostoAPagar);
    registro->campo(QStringLiteral("NR_QUOTAS")).setInteiro(dados.quotas);
    registro->campo(QStringLiteral("CRC_DECL")).setTexto(dados.hash);
    registro->campo(QStringLiteral("UF")).setTexto(dados.uf);
    registro->campo(QStringLiteral("A")).setTexto(dados.valorGateway);
    return registro;
}

QString GatewayAdaptor::controleGateway(const DadosGateway& dados)
{
    // The control value is the CRC of the rendered line, so it changes whenever any of the six
    // fields changes, the gateway value included.
    return HashAdaptor::crcTexto(registroGateway(dados)->getLinha());
}

QString GatewayAdaptor::parametros(const DadosGateway& dados)
{
    // Validation comes first so that the slicing below never runs past a string: left(5) and
    // mid(5, 3) need eight digits, and cpf.mid(9, 2) needs eleven. Quotas must fit in the single
    // digit appended to the third group.
    if (!soDigitos(dados.valorGateway, 8))
        throw Excecao(QStringLiteral("Valor do gateway de pagamento inválido em VAXO2003.INI (são oito dígitos): %1")
                          .arg(dados.valorGateway));
    if (!soDigitos(dados.cpf, 11) || !soDigitos(dados.hash, 10) || dados.quotas < 0 || dados.quotas > 9)
        throw Excecao(QStringLiteral("Dados da declaração inválidos para o gateway de pagamento."));

    // With CPF "12345678901" and value "11122233", the fifth group encodes "123233789" in
    // hexadecimal. The sixth group spells "45601" as "052053054048049". The first group's 5 + 13
    // digits stay within grupoNumerico's limit of 19.
    const QString& cpf = dados.cpf;
    const QString& valor = dados.valorGateway;
    // The arrangement of docs/gateway.md: each group and its closing tag.
    const QString grupos[6][2] = {
        {grupoNumerico(valor.left(5) + centavos13(dados.impostoAPagar)), QStringLiteral("KQ")},
        {grupoTexto(QStringLiteral("2003") + dados.uf), QStringLiteral("PX")},
        {grupoNumerico(controleGateway(dados) + QString::number(dados.quotas)), QStringLiteral("MR")},
        {grupoTexto(dados.hash), QStringLiteral("ZW")},
        {grupoNumerico(cpf.mid(0, 3) + valor.mid(5, 3) + cpf.mid(6, 3)), QStringLiteral("TN")},
        {grupoTexto(cpf.mid(3, 3) + cpf.mid(9, 2)), QStringLiteral("HJ")},
    };
    QString texto;
    for (const auto& grupo : grupos) {
        // The length check runs before the group is joined.
        if (grupo[0].size() > kTamanhoGrupo)
            throw Excecao(QStringLiteral("Grupo longo demais para o gateway de pagamento: %1").arg(grupo[0]));
        texto += grupo[0] + grupo[1];
    }
    // Adds the UTF-16 code of every character of the joined groups and tags. For example, "KQ"
    // alone adds 75 + 81 = 156, written "9C".
    quint64 soma = 0;
    for (const QChar c : texto)
        soma += c.unicode();
    return texto + QString::number(soma, 16).toUpper() + QStringLiteral("Y");
}

QString GatewayAdaptor::enderecoPagamento(IFachadaVAXO& fachada, const QString& arquivo, const IdDeclaracao& id)
{
    RepositorioDeclaracaoCentralTXT entrega(fachada, LeiautesTXT::kFamiliaDeclaracao, arquivo);
    const QString cpf = entrega.lerIdentificacao()->getCPF();
    // The file must belong to the declaration the caller names; the CPF texts are compared
    // exactly.
    if (cpf != id.getCPF())
        throw EInvalido(QStringLiteral("Declaração não pertence ao CPF ") + id.getCPF() + QStringLiteral(".\rOperação cancelada."));
    // The delivery file and its receipt are both checked before any value is read from the "DR"
    // record.
    TransmissorTXT::validarEntrega(entrega);
    if (!TransmissorTXT::validarRecibo(fachada, entrega, id))
        throw EInvalido(QStringLiteral("Arquivo de leitura inválido - ") + TransmissorTXT::arquivoRecibo(arquivo));

    const auto dr = entrega.getRegistroDR();
    DadosGateway dados;
    dados.cpf = cpf;
    dados.impostoAPagar = dr->campo(QStringLiteral("VR_IMPPAGAR")).getDecimal();
    dados.quotas = dr->campo(QStringLiteral("NR_QUOTAS")).getInteiro();
    dados.hash = entrega.calcularHash();
    // A UF holding a character outside codes 10–99 makes grupoTexto throw later.
    dados.uf = dr->campo(QStringLiteral("SG_UF")).getTextoFormatado();
    // Read from the settings on every call; parametros rejects it unless it has exactly eight
    // digits.
    dados.valorGateway = TIni::obter()->getValorGateway();
    return TIni::obter()->getEnderecoGateway() + QStringLiteral("?parametros=") + parametros(dados);
}

GatewayAdaptor::PaginaPagamento GatewayAdaptor::abrirPagamento(IFachadaVAXO& fachada, const QString& arquivo,
    const IdDeclaracao& id)
{
    PaginaPagamento pagina;
    // If enderecoPagamento throws, no page is written.
    pagina.endereco = enderecoPagamento(fachada, arquivo, id);
    pagina.arquivo = abrirEndereco(pagina.endereco);
    return pagina;
}

QStringList GatewayAdaptor::paginaRedirecionamento(const QString& endereco)
{
    // The maker's site is escaped like the payment address, since both end up inside single-quoted
    // script strings.
    const QString site = enderecoSeguro(TIni::obter()->getSiteFabricante());
    // The script sets location to the payment address and schedules a move to the maker's site
    // after 5000 ms.
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Redireção ao Ambiente de Pagamentos</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body bgcolor=\"#ffffff\">"),
        QStringLiteral("<script language=\"JavaScript\">"),
        QStringLiteral(" location='") + enderecoSeguro(endereco) + u'\'',
        QStringLiteral(" setTimeout(\"location='") + site + QStringLiteral("'\", 5000)"),
        QStringLiteral("</script>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
}

QString GatewayAdaptor::abrirEndereco(const QString& endereco)
{
    const QString caminho = TIni::obter()->getDirAplicacao() + QString::fromLatin1(kArquivoPagina);
    // The lines are joined with CRLF, a final CRLF is added, and the text is encoded with Cp1252,
    // which covers the title's accented characters.
    const QByteArray conteudo = Cp1252::codificar(paginaRedirecionamento(endereco).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    try {
        // An input/output failure is rethrown as EInternetInvalido carrying kErroArquivoPagina;
        // other exceptions pass through unchanged.
        GravacaoSegura::gravar(caminho, conteudo);
    } catch (const EEntradaSaida&) {
        throw EInternetInvalido(kErroArquivoPagina);
    }
    // Every call uses the same name, "url.htm" in the application folder.
    return caminho;
}
