/*
 * Reads and writes one declaration file through a DocumentoAjusteTXT, loading the declaration from
 * the facade and releasing it when each operation ends. Writing rebuilds the document from
 * nothing: montarDocumento runs the record factories of the full or simplified form, then the
 * capital gains and exchange variation records, and closes the trailer. gravarDeclaracao then
 * normalizes, hashes, stamps the header and adds the receipt before writing the file. Reading is
 * lazy: each read entry point calls garantirLido, which loads the file once and sets lido_; a
 * write also sets lido_, so the document just written is not reread. The identity read from the
 * header is kept in id_ for validarArquivo.
 */
#include "RepositorioDeclaracaoCentralTXT.h"

#include "FabricaDeclaracaoCentralTXT.h"
#include "FabricaGanhoCapital.h"
#include "FabricaGravacaoVCambial.h"
#include "HashAdaptor.h"
#include "LeiautesTXT.h"
#include "TRegistroVCTXT.h"

#include "core/Cp1252.h"
#include "core/EInvalido.h"
#include "model/Declaracao.h"
#include "services/IFachadaVAXO.h"

#include <QFileInfo>
#include <QHash>


namespace {

// Releases the declaration loaded through the facade however the operation
// ends.
class LiberacaoDeclaracao {
public:
    explicit LiberacaoDeclaracao(IFachadaVAXO& fachada) : fachada_(fachada) {}
    // Runs on normal return and on exception alike, so each operation that builds this guard ends
    // with fecharDeclaracao.
    ~LiberacaoDeclaracao() { fachada_.fecharDeclaracao(); }
    // Copying is deleted so one guard closes the declaration once.
    LiberacaoDeclaracao(const LiberacaoDeclaracao&) = delete;
    LiberacaoDeclaracao& operator=(const LiberacaoDeclaracao&) = delete;

private:
    IFachadaVAXO& fachada_;
};

} // namespace

// Only the family and path are given here; this repository loads the file only through
// garantirLido.
RepositorioDeclaracaoCentralTXT::RepositorioDeclaracaoCentralTXT(IFachadaVAXO& fachada, int familia,
    const QString& caminho)
    : fachada_(fachada)
    , documento_(std::make_unique<DocumentoAjusteTXT>(familia, caminho))
    , caminho_(caminho)
{
}

RepositorioDeclaracaoCentralTXT::~RepositorioDeclaracaoCentralTXT() = default;

// --- Writing -----------------------------------------------------------------

void RepositorioDeclaracaoCentralTXT::montarDocumento(Declaracao& declaracao, bool normalizado)
{
    using F = FabricaDeclaracaoCentralTXT;
    using Passo = ListaRegistrosTXT (*)(IFachadaVAXO&, Declaracao&);
    // Steps run in list order. The full form has records 19 to 26, which the simplified one lacks;
    // the simplified form has 17, 18 and 31, which the full one lacks.
    static const Passo kCompleta[] = {&F::criarHeader, &F::criarRegistro16, &F::criarRegistro19,
        &F::criarRegistro20, &F::criarRegistros21, &F::criarRegistros22, &F::criarRegistro23, &F::criarRegistro24,
        &F::criarRegistros25, &F::criarRegistros26, &F::criarRegistros27, &F::criarRegistros28, &F::criarRegistro29,
        &F::criarRegistro30, &F::criarRegistros32, &F::criarRegistros33, &F::criarRegistros34, &F::criarRegistros40,
        &F::criarRegistrosAtividadeRural};
    static const Passo kSimplificada[] = {&F::criarHeader, &F::criarRegistro16, &F::criarRegistro17,
        &F::criarRegistro18, &F::criarRegistros27, &F::criarRegistros28, &F::criarRegistro29, &F::criarRegistro30,
        &F::criarRegistros31, &F::criarRegistros32, &F::criarRegistros33, &F::criarRegistros34,
        &F::criarRegistros40, &F::criarRegistrosAtividadeRural};

    // A new document each call keeps only the family, so records from an earlier build or read
    // never reach the new file.
    documento_ = std::make_unique<DocumentoAjusteTXT>(documento_->getFamilia(), caminho_);
    // gravarDeclaracao passes true here and gravarCopia passes false.
    if (normalizado)
        documento_->normalizarAoAcrescentar();
    if (declaracao.isCompleta()) {
        for (Passo passo : kCompleta)
            documento_->adicionarRegistros(passo(fachada_, declaracao));
    } else {
        for (Passo passo : kSimplificada)
            documento_->adicionarRegistros(passo(fachada_, declaracao));
    }
    // The identity is dereferenced without a check, so the declaration must carry one. Its records
    // come after either form's records and before the trailer.
    const IdDeclaracao& id = *declaracao.getIdDeclaracao();
    documento_->adicionarRegistros(FabricaGanhoCapital::criarRegistros(fachada_.ganhosCapital(), id));
    documento_->adicionarRegistros(FabricaGravacaoVCambial::criarRegistros(fachada_.variacaoCambial(), id));
    documento_->fecharTrailer(declaracao.getCPF());
}

void RepositorioDeclaracaoCentralTXT::gravarDeclaracao(const IdDeclaracao& id)
{
    // Built before recuperarDeclaracao, so the declaration is closed even when loading or writing
    // throws.
    LiberacaoDeclaracao liberacao(fachada_);
    Declaracao& declaracao = fachada_.recuperarDeclaracao(id);
    // Kept so a failed write can restore the flag as it was.
    const bool geradaAntes = declaracao.isGerada();
    // Set before the document is built, so the factories see the declaration as generated.
    declaracao.setGerada(true);
    try {
        // Scoped to the try block, so it ends before salvarDeclaracao runs.
        const Declaracao::Fixacao fixacao(declaracao);
        montarDocumento(declaracao, true);
        documento_->normalizar();
        // The hash is taken after normalizing and before the receipt is added, so the receipt
        // cannot be part of the value; the header and the receipt both get this one value.
        const QString hash = documento_->calcularHash();
        documento_->atualizarHeader(hash);
        documento_->adicionarRecibo(FabricaDeclaracaoCentralTXT::criarRecibo(fachada_, declaracao), hash);
        documento_->gravar();
    } catch (...) {
        // Only a file written marks the declaration as generated.
        declaracao.setGerada(geradaAntes);
        // Rethrown after the restore: the caller sees the failure, and neither the save nor lido_
        // happens.
        throw;
    }
    // The declaration's own identity carries the flag; the one given may be
    // a copy, and the store takes the identity it is given as the freshest.
    fachada_.salvarDeclaracao(*declaracao.getIdDeclaracao());
    // The document in memory is the file just written, so later reads use it without loading the
    // file again.
    lido_ = true;
}

void RepositorioDeclaracaoCentralTXT::gravarCopia(const IdDeclaracao& id)
{
    LiberacaoDeclaracao liberacao(fachada_);
    Declaracao& declaracao = fachada_.recuperarDeclaracao(id);
    const Declaracao::Fixacao fixacao(declaracao);
    montarDocumento(declaracao, false);
    // The copy's header gets the control formatted from zero rather than a computed hash, and no
    // receipt is added.
    documento_->atualizarHeader(HashAdaptor::formatarControle(0), false);
    documento_->gravar();
    lido_ = true;
}

// --- Reading -----------------------------------------------------------------

void RepositorioDeclaracaoCentralTXT::garantirLido()
{
    // Later calls reuse the loaded document, so a file changed on disk after the first read is not
    // seen.
    if (lido_)
        return;
    documento_->ler();
    lido_ = true;
}

IdDeclaracaoPtr RepositorioDeclaracaoCentralTXT::identidadeDoHeader(bool anterior)
{
    garantirLido();
    const auto header = documento_->lerHeader();
    const QString cpf = header->campo(QStringLiteral("NR_CPF")).getTexto();
    // The CPF names the declaration's files in the store: nothing but eleven
    // digits goes on.
    if (!IdDeclaracao::identificadorSeguro(cpf))
        throw EInvalido(QStringLiteral("Arquivo não é declaração VAXO.\rOperação cancelada."));
    // The CPF serves as both the declaration's identifier and its CPF.
    auto id = std::make_shared<IdDeclaracao>();
    id->setIdDeclaracao(cpf);
    id->setCPF(cpf);
    id->setNome(header->campo(QStringLiteral("NM_NOME")).getTexto());
    id->setCompleta(header->campo(QStringLiteral("IN_COMPLETA")).getBooleano());
    // For last year's file, generated is forced false, and the retification flag is not read: it
    // stays at IdDeclaracao's default.
    if (anterior) {
        id->setGerada(false);
    } else {
        id->setGerada(header->campo(QStringLiteral("IN_GERADA")).getBooleano());
        // Only the text "1" marks a retification; any other value, blank included, gives kFlagNao.
        id->setRetificadora(header->campo(QStringLiteral("IN_RETIFICADORA")).getTexto() == u"1" ? kFlagSim : kFlagNao);
    }
    // Kept so validarArquivo can check the header against this identity without reading it again.
    id_ = id;
    return id;
}

IdDeclaracaoPtr RepositorioDeclaracaoCentralTXT::lerIdentificacao()
{
    return identidadeDoHeader(false);
}

IdDeclaracaoPtr RepositorioDeclaracaoCentralTXT::lerIdentificacaoAnterior()
{
    // The suffix is compared in upper case: both "x.f2b" and "x.F2B" skip the control check, while
    // any other suffix checks it.
    auto id = identidadeDoHeader(true);
    // Last year's backup copy carries no header control to check.
    const bool copia = QFileInfo(caminho_).suffix().toUpper() == u"F2B";
    documento_->verificarHeader(*id, !copia);
    return id;
}

void RepositorioDeclaracaoCentralTXT::validarArquivo()
{
    garantirLido();
    // Lines are checked before the header is compared with the identity.
    documento_->verificarLinhas();
    // Uses the identity already read, if any; otherwise reads the header now, which also fills
    // id_.
    const IdDeclaracaoPtr id = id_ ? id_ : lerIdentificacao();
    documento_->verificarHeader(*id, true);
}

void RepositorioDeclaracaoCentralTXT::validarRecibo(const IdDeclaracao& id)
{
    garantirLido();
    documento_->verificarLinhas();
    documento_->verificarRecibo(id);
}

void RepositorioDeclaracaoCentralTXT::verificarRegistros()
{
    garantirLido();
    documento_->verificarRegistros();
}

QHash<QString, QList<qsizetype>> RepositorioDeclaracaoCentralTXT::linhasPorTipo() const
{
    QHash<QString, QList<qsizetype>> linhasPorTipo;
    // Indices run from 1 through ultimaLinhaDeclaracao inclusive; index 0 is never grouped.
    const qsizetype ultima = documento_->ultimaLinhaDeclaracao();
    for (qsizetype i = 1; i <= ultima; ++i) {
        // The type is the line's first two characters, one per byte.
        QString tipo;
        if (documento_->temBytes()) {
            const QByteArrayView bytes = documento_->bytesLinha(i);
            // qMin keeps short lines readable: a one-byte line gives a one-character type and an
            // empty line gives an empty type. Only those two bytes are decoded, not the whole
            // line.
            tipo = Cp1252::decodificar(bytes.first(qMin<qsizetype>(2, bytes.size())));
        } else {
            tipo = documento_->linha(i).left(2);
        }
        // Each type maps to its line indices in file order.
        linhasPorTipo[tipo].append(i);
    }
    return linhasPorTipo;
}

void RepositorioDeclaracaoCentralTXT::recuperar(const IdDeclaracao& id)
{
    garantirLido();
    // Header and records are both checked before any record is handed to the factory.
    documento_->verificarHeader(id, true);
    // Before the declaration is touched: a damaged file changes nothing.
    verificarRegistros();
    const QHash<QString, QList<qsizetype>> linhasPorTipo = this->linhasPorTipo();

    const int familia = documento_->getFamilia();
    DocumentoAjusteTXT* documento = documento_.get();
    // Captures linhasPorTipo by reference, so the source is only valid while recuperar runs. The
    // factory calls it once for each type it wants.
    const FabricaDeclaracaoCentralTXT::FonteRegistros fonte = [&linhasPorTipo, documento, familia](const QString& tipo) {
        // A type's lines are made texts only while its records are read:
        // the lines of a large file, all texts at once, take twice its size.
        QStringList linhasDoTipo;
        // A type absent from the file gives an empty list of lines.
        const QList<qsizetype> indices = linhasPorTipo.value(tipo);
        linhasDoTipo.reserve(indices.size());
        for (const qsizetype i : indices)
            linhasDoTipo.append(documento->linha(i));
        // Exchange variation types skip the family's layouts: each line becomes a TRegistroVCTXT
        // of that type, holding the line as it is.
        if (!DocumentoAjusteTXT::tipoVariacaoCambial(tipo))
            return documento->lerRegistros(linhasDoTipo, familia, tipo);
        ListaRegistrosTXT registros;
        for (const QString& linha : linhasDoTipo) {
            auto registro = std::make_unique<TRegistroVCTXT>(tipo);
            registro->setLinha(linha);
            registros.push_back(std::move(registro));
        }
        return registros;
    };
    FabricaDeclaracaoCentralTXT::recuperarDeclaracao(fachada_, id, fonte);
}

void RepositorioDeclaracaoCentralTXT::importarAnterior(const IdDeclaracao& id)
{
    garantirLido();
    const bool copia = QFileInfo(caminho_).suffix().toUpper() == u"F2B";
    documento_->verificarHeader(id, !copia);

    // Only the types the import reads: last year's other records carry
    // layouts of their own.
    static const QStringList kTipos{QStringLiteral("16"), QStringLiteral("25"), QStringLiteral("27"),
        QStringLiteral("28"), QStringLiteral("29"), QStringLiteral("50"), QStringLiteral("53"), QStringLiteral("54")};
    const int familia = documento_->getFamilia();
    QHash<QString, QStringList> linhasPorTipo;
    for (const QString& tipo : kTipos) {
        const QStringList linhasDoTipo = documento_->linhasDoTipo(tipo);
        // The records read here are thrown away; reading every type first means any exception from
        // reading is raised before the facade's import begins.
        documento_->lerRegistros(linhasDoTipo, familia, tipo);
        linhasPorTipo.insert(tipo, linhasDoTipo);
    }

    DocumentoAjusteTXT* documento = documento_.get();
    // Reads the same stored lines again for each type the import asks for; it captures the map by
    // reference, so it is valid only inside this call.
    const FabricaDeclaracaoCentralTXT::FonteRegistros fonte = [&linhasPorTipo, documento, familia](const QString& tipo) {
        return documento->lerRegistros(linhasPorTipo.value(tipo), familia, tipo);
    };
    FabricaDeclaracaoCentralTXT::importarAnterior(fachada_, id, fonte);
}

ListaRegistrosTXT RepositorioDeclaracaoCentralTXT::registrosDoTipo(const QString& tipo)
{
    garantirLido();
    return documento_->registrosDoTipo(tipo);
}

std::unique_ptr<TRegistroVAXOTXT> RepositorioDeclaracaoCentralTXT::primeiroRegistro(const QString& tipo)
{
    ListaRegistrosTXT registros = registrosDoTipo(tipo);
    if (registros.empty())
        throw EInvalido(QStringLiteral("Registro ") + tipo + QStringLiteral(" inválido no arquivo."));
    // The cast assumes the record read for the type is a TRegistroVAXOTXT. Only the first record
    // is returned; the others are destroyed with the list.
    return std::unique_ptr<TRegistroVAXOTXT>(static_cast<TRegistroVAXOTXT*>(registros.front().release()));
}

std::unique_ptr<TRegistroVAXOTXT> RepositorioDeclaracaoCentralTXT::getRegistroDR()
{
    return primeiroRegistro(QStringLiteral("DR"));
}

std::unique_ptr<TRegistroVAXOTXT> RepositorioDeclaracaoCentralTXT::getRegistroRC()
{
    return primeiroRegistro(QStringLiteral("RC"));
}

QString RepositorioDeclaracaoCentralTXT::getHash()
{
    garantirLido();
    // Returns the formatted text of the header's NR_HASH field, not the hash computed from the
    // lines.
    return documento_->lerHeader()->campo(QStringLiteral("NR_HASH")).getTextoFormatado();
}

QString RepositorioDeclaracaoCentralTXT::calcularHash()
{
    garantirLido();
    return documento_->calcularHash();
}

bool RepositorioDeclaracaoCentralTXT::temImpostoAPagarMinimo()
{
    // getRegistroDR throws EInvalido when no DR record exists. The threshold is inclusive: 9.99
    // gives false and 10.00 gives true.
    return getRegistroDR()->campo(QStringLiteral("VR_IMPPAGAR")).getDecimal() >= 10.0;
}
