/*
 * Lists the delivery files of a folder, checks them and hands them to the transmitter through
 * KurierAdaptor. listarDeclaracoes fills entradas_, and selecionar, verificarTransmitida,
 * transmitir and transmitirSelecionadas all find their file by index into that list, so a listing
 * must come first and a new listing changes what each index means. Each of those four opens its
 * own RepositorioDeclaracaoCentralTXT on the file and runs validarEntrega before any receipt check
 * or hand-over. The receipt is looked for beside the file under the same name with ".REC". What
 * stops an operation is raised; outcomes to be shown come back as data.
 */
#include "TransmissorTXT.h"

#include "DiscoUtil.h"
#include "GatewayAdaptor.h"

#include "core/EInvalido.h"
#include "core/Evaxo.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"

#include <QDir>
#include <QFileInfo>

// Eleven characters for the CPF, then the rest of the name the save gives.
const QStringList TransmissorTXT::kFiltrosDeclaracoes{QString(11, u'?') + QStringLiteral("-VAXO-2003-2002-RETIF.DEC"),
    QString(11, u'?') + QStringLiteral("-VAXO-2003-2002-ORIGI.DEC")};
const QStringList TransmissorTXT::kFiltrosTodasDeclaracoes{QStringLiteral("*.DEC")};

const QString TransmissorTXT::kAvisoTransmitida = QStringLiteral("Esta declaração já foi transmitida.");
const QString TransmissorTXT::kErroUnidade = QStringLiteral("Erro de acesso ao drive.");
const QString TransmissorTXT::kErroSemDeclaracao = QStringLiteral("Unidade não contém declaração.");
const QString TransmissorTXT::kErroIndice = QStringLiteral("Declaração selecionada inexistente.");

TransmissorTXT::TransmissorTXT(IFachadaVAXO& fachada) : fachada_(fachada) {}

TransmissorTXT::~TransmissorTXT() = default;

const std::vector<TransmissorTXT::Entrada>& TransmissorTXT::listarDeclaracoes(const QString& pasta,
    const QStringList& filtros)
{
    // Cleared first, so a listing that raises leaves no entries, and any index used afterwards
    // fails with kErroIndice instead of reaching a file from an earlier listing.
    entradas_.clear();
    // The program's own folder is made only by the first save: before it,
    // it simply holds nothing.
    const bool gravadas = QDir::cleanPath(pasta) == QDir::cleanPath(DiscoUtil::pastaGravadas());
    // Example: when the folder is DiscoUtil::pastaGravadas() and it does not exist yet, the drive
    // check is skipped, no files are found and the listing raises kErroSemDeclaracao; any other
    // folder must pass DiscoUtil::unidadePronta.
    if (!(gravadas && !QFileInfo::exists(pasta)) && !DiscoUtil::unidadePronta(pasta))
        throw Evaxo(kErroUnidade);

    // Names are matched regardless of case, as on the disks the files come from.
    const QFileInfoList arquivos = QDir(pasta).entryInfoList(filtros, QDir::Files | QDir::Readable, QDir::Name);
    if (arquivos.isEmpty())
        throw Evaxo(kErroSemDeclaracao);
    // Filled locally and moved into entradas_ only at the end, so an identity that cannot be read
    // raises with entradas_ still empty rather than half filled.
    std::vector<Entrada> entradas;
    for (const QFileInfo& arquivo : arquivos) {
        // Only the identity is read here; the file is not checked whole until it is selected or
        // handed over.
        RepositorioDeclaracaoCentralTXT repositorio(fachada_, LeiautesTXT::kFamiliaDeclaracao,
            arquivo.absoluteFilePath());
        const IdDeclaracaoPtr id = repositorio.lerIdentificacao();
        Entrada e;
        // Only getRetificadora equal to kFlagSim yields "R"; every other value yields "O".
        e.texto = id->getCPFFormatado() + QStringLiteral("   ")
            + (id->getRetificadora() == kFlagSim ? QStringLiteral("R") : QStringLiteral("O")) + QStringLiteral("   ")
            + id->getNome();
        e.arquivo = arquivo.absoluteFilePath();
        e.id = id;
        entradas.push_back(std::move(e));
    }
    entradas_ = std::move(entradas);
    return entradas_;
}

const TransmissorTXT::Entrada& TransmissorTXT::entrada(int indice) const
{
    // The negative test comes before the cast to size_t, so -1 is rejected instead of wrapping to
    // a huge index.
    if (indice < 0 || static_cast<std::size_t>(indice) >= entradas_.size())
        throw Evaxo(kErroIndice);
    return entradas_[static_cast<std::size_t>(indice)];
}

void TransmissorTXT::validarEntrega(RepositorioDeclaracaoCentralTXT& repositorio)
{
    // The hash comparison runs only after validarArquivo has passed; a failure of either raises
    // and stops the caller before any receipt check or hand-over.
    repositorio.validarArquivo();
    // A line taken out or moved leaves every line's own control right: only
    // the hash of all of them tells.
    if (repositorio.getHash() != repositorio.calcularHash())
        throw EInvalido(QStringLiteral("Arquivo danificado: o número de controle do arquivo (%1) não confere "
                                       "com o conteúdo das linhas.")
                            .arg(repositorio.getHash()));
}

QString TransmissorTXT::arquivoRecibo(const QString& arquivoEntrega)
{
    const QFileInfo info(arquivoEntrega);
    // completeBaseName keeps every dot but the last, so "X.2002.DEC" gives "X.2002.REC" in the
    // same folder.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".REC"));
}

bool TransmissorTXT::validarRecibo(IFachadaVAXO& fachada, RepositorioDeclaracaoCentralTXT& entrega,
    const IdDeclaracao& id)
{
    const QString caminho = arquivoRecibo(entrega.getCaminho());
    // A missing receipt file is reported as false, not raised: the declaration simply counts as
    // not yet transmitted.
    if (!QFileInfo(caminho).isFile())
        return false;
    RepositorioDeclaracaoCentralTXT recibo(fachada, LeiautesTXT::kFamiliaRecibo, caminho);
    // Both checks raise on failure, so true is returned only for a receipt that matched the
    // identity and the delivery file's current hash.
    recibo.validarRecibo(id);
    // A receipt of another version of the file does not say this one went.
    recibo.getRegistroRC()->verificarRecibo(entrega.getHash());
    return true;
}

TransmissorTXT::Selecao TransmissorTXT::selecionar(int indice)
{
    const Entrada& e = entrada(indice);
    RepositorioDeclaracaoCentralTXT repositorio(fachada_, LeiautesTXT::kFamiliaDeclaracao, e.arquivo);
    Selecao selecao;
    selecao.id = repositorio.lerIdentificacao();
    validarEntrega(repositorio);
    // Only the receipt check is caught: a delivery file that fails has already raised out of
    // selecionar, while a bad receipt becomes Recibo::Invalido with its message, and a false
    // answer leaves Recibo::Ausente with an empty message.
    try {
        if (validarRecibo(fachada_, repositorio, *selecao.id)) {
            selecao.recibo = Recibo::Valido;
            selecao.mensagem = kAvisoTransmitida;
        }
    } catch (const Excecao& erro) {
        selecao.recibo = Recibo::Invalido;
        selecao.mensagem = erro.mensagem();
    }
    return selecao;
}

QString TransmissorTXT::verificarTransmitida(int indice)
{
    const Entrada& e = entrada(indice);
    RepositorioDeclaracaoCentralTXT repositorio(fachada_, LeiautesTXT::kFamiliaDeclaracao, e.arquivo);
    const IdDeclaracaoPtr id = repositorio.lerIdentificacao();
    validarEntrega(repositorio);
    // Unlike selecionar, a receipt that fails is not caught here and reaches the caller.
    return validarRecibo(fachada_, repositorio, *id) ? kAvisoTransmitida : QString();
}

KurierAdaptor::Resultado TransmissorTXT::transmitir(int indice)
{
    const Entrada& e = entrada(indice);
    RepositorioDeclaracaoCentralTXT repositorio(fachada_, LeiautesTXT::kFamiliaDeclaracao, e.arquivo);
    validarEntrega(repositorio);
    // KurierAdaptor::enviarDeclaracao may itself raise Evaxo, which is left to the caller here.
    return KurierAdaptor::enviarDeclaracao(e.arquivo);
}

std::vector<TransmissorTXT::ResultadoEnvio> TransmissorTXT::transmitirSelecionadas(const QList<int>& indices)
{
    std::vector<ResultadoEnvio> resultados;
    for (const int indice : indices) {
        ResultadoEnvio resultado;
        resultado.indice = indice;
        // Declared outside the try so the repository that passed its check is still available
        // after the hand-over for reading the amount to pay.
        std::unique_ptr<RepositorioDeclaracaoCentralTXT> repositorio;
        try {
            const Entrada& e = entrada(indice);
            resultado.arquivo = e.arquivo;
            repositorio = std::make_unique<RepositorioDeclaracaoCentralTXT>(fachada_,
                LeiautesTXT::kFamiliaDeclaracao, e.arquivo);
            validarEntrega(*repositorio);
        } catch (const Excecao& erro) {
            resultado.situacao = Situacao::Invalida;
            resultado.mensagem = erro.mensagem();
            resultados.push_back(std::move(resultado));
            continue;
        }

        KurierAdaptor::Resultado envio;
        try {
            envio = KurierAdaptor::enviarDeclaracao(resultado.arquivo);
        } catch (const Evaxo& erro) {
            resultado.situacao = Situacao::Interrompida;
            resultado.mensagem = erro.mensagem();
            resultados.push_back(std::move(resultado));
            break;
        }
        resultado.situacao = envio.falhou ? Situacao::Recusada : Situacao::Entregue;
        resultado.mensagem = envio.mensagem;
        // The offer is weighed only when exactly one index was given and the transmitter reported
        // success; example: indices {3} with success reads VR_IMPPAGAR from the DR record, while
        // {3, 4} never reads it.
        if (!envio.falhou && indices.size() == 1) {
            const double aPagar = repositorio->getRegistroDR()->campo(QStringLiteral("VR_IMPPAGAR")).getDecimal();
            resultado.oferecerPagamento
                = GatewayAdaptor::deveOferecerPagamento(aPagar, KurierAdaptor::gatewayDisponivel());
        }
        resultados.push_back(std::move(resultado));
    }
    return resultados;
}
