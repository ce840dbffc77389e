#include "RepositorioVAXOXML.h"

#include "InscricaoCacheXML.h"

#include "DocumentoXML.h"
#include "EsqueletoDeclaracao.h"
#include "FabricaDadosDeclaracao.h"
#include "FabricaIdDeclaracao.h"

#include "core/Excecao.h"
#include "core/GravacaoSegura.h"
#include "model/ColecaoIdDeclaracoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <utility>

namespace {

const QString kPrefixo = QStringLiteral("Repositório XML - ");
// The documents as the corrupted-file message names them.
const QString kNomeGC = QStringLiteral("arquivo de Ganhos de Capital");
const QString kNomeVC = QStringLiteral("arquivo de Variação Cambial");
const QString kNaoEncontrado =
    QStringLiteral("Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
const QString kSalvarAntes = QStringLiteral("Repositório XML - Salvar Declaracao antes de recuperar Declaracao");

// The cache marks that stand for one another: the rural fichas abroad share
// the Brazil side's marks.
int marcaCanonica(int codigo)
{
    switch (codigo) {
    case 25: return 1;
    case 28: return 5;
    case 24: return 7;
    default: return codigo;
    }
}

struct ArquivoDoc {
    DocumentoFichasXML* documento;
    QString caminho;
    QString nome; // as the corrupted-file messages name it
};

// The list of the files whose ".novo" version is whole and is to replace them.
const QString kArquivoPendentes = QStringLiteral("gravacao-pendente.txt");
const QString kSufixoNovo = QStringLiteral(".novo");

QByteArray lerArquivo(const QString& caminho, const QString& nome)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ERepositorioXMLError(kPrefixo + QStringLiteral("Erro Fatal, %1 não pode ser aberto!").arg(nome));
    QByteArray bytes = arquivo.readAll();
    // A read that fails half-way would leave part of the document.
    if (arquivo.error() != QFileDevice::NoError)
        throw ERepositorioXMLError(kPrefixo + QStringLiteral("Erro Fatal, %1 não pode ser aberto!").arg(nome));
    return bytes;
}

void carregar(QDomDocument& documento, const QString& caminho, const QString& nome)
{
    DocumentoXML::carregar(documento, lerArquivo(caminho, nome), nome);
}

QString comSeparador(const QString& pasta)
{
    return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}

} // namespace

RepositorioVAXOXML::RepositorioVAXOXML(const QString& dirDados, Abertura abertura)
    : dir_(comSeparador(dirDados))
    , adiar_(abertura != Abertura::kGravacao)
    , somenteLeitura_(abertura != Abertura::kGravacao)
{
    if (abertura == Abertura::kGravacao)
        QDir().mkpath(dir_);
    // Beside a copy that writes, its renames may be under way right now.
    if (abertura != Abertura::kLeituraAoLadoDeOutraCopia)
        concluirGravacaoInterrompida();
    abrirRegistro();
}

RepositorioVAXOXML::~RepositorioVAXOXML() = default;

QString RepositorioVAXOXML::caminhoDec(const QString& identificador) const
{
    return IdDeclaracao::identificadorSeguro(identificador)
        ? dir_ + identificador + QStringLiteral("/DEC") + identificador + QStringLiteral(".xml")
        : QString();
}

QString RepositorioVAXOXML::caminhoGC(const QString& identificador) const
{
    return IdDeclaracao::identificadorSeguro(identificador)
        ? dir_ + identificador + QStringLiteral("/GC") + identificador + QStringLiteral(".xml")
        : QString();
}

QString RepositorioVAXOXML::caminhoVC(const QString& identificador) const
{
    return IdDeclaracao::identificadorSeguro(identificador)
        ? dir_ + identificador + QStringLiteral("/VC") + identificador + QStringLiteral(".xml")
        : QString();
}

void RepositorioVAXOXML::gravar(const QDomDocument& documento, const QString& caminho, const QString& mensagem)
{
    gravarBytes(caminho, DocumentoXML::bytes(documento), mensagem);
}

void RepositorioVAXOXML::gravarBytes(const QString& caminho, const QByteArray& bytes, const QString& mensagem)
{
    if (adiar_) {
        pendentes_.insert(caminho, {bytes, mensagem});
        return;
    }
    try {
        GravacaoSegura::gravar(caminho, bytes);
    } catch (const EEntradaSaida&) {
        throw ERepositorioXMLError(mensagem);
    }
}

bool RepositorioVAXOXML::existeArquivo(const QString& caminho) const
{
    return pendentes_.contains(caminho) || QFileInfo(caminho).isFile();
}

QByteArray RepositorioVAXOXML::lerArquivoDoRepositorio(const QString& caminho, const QString& nome) const
{
    const auto pendente = pendentes_.constFind(caminho);
    return pendente != pendentes_.cend() ? pendente->bytes : lerArquivo(caminho, nome);
}

void RepositorioVAXOXML::gravarPendentes()
{
    if (pendentes_.isEmpty() || somenteLeitura_)
        return;
    const QMap<QString, Pendente> pendentes = std::exchange(pendentes_, {});
    if (pendentes.size() == 1) {
        const bool adiar = std::exchange(adiar_, false);
        gravarBytes(pendentes.firstKey(), pendentes.first().bytes, pendentes.first().mensagem);
        adiar_ = adiar;
        return;
    }
    // Nothing is replaced until every new version is whole on disk.
    QStringList relativos;
    QStringList escritos;
    const auto desistir = [&escritos](const QString& mensagem) {
        for (const QString& caminho : escritos)
            QFile::remove(caminho);
        throw ERepositorioXMLError(mensagem);
    };
    for (auto it = pendentes.cbegin(); it != pendentes.cend(); ++it) {
        try {
            GravacaoSegura::gravar(it.key() + kSufixoNovo, it->bytes);
        } catch (const EEntradaSaida&) {
            desistir(it->mensagem);
        }
        escritos << it.key() + kSufixoNovo;
        relativos << it.key().mid(dir_.size());
    }
    try {
        GravacaoSegura::gravar(dir_ + kArquivoPendentes, relativos.join(u'\n').toUtf8());
    } catch (const EEntradaSaida&) {
        desistir(pendentes.first().mensagem);
    }
    substituirPelosNovos(relativos);
    if (QFile::exists(dir_ + kArquivoPendentes))
        throw ERepositorioXMLError(pendentes.first().mensagem);
}

void RepositorioVAXOXML::substituirPelosNovos(const QStringList& relativos)
{
    bool todos = true;
    for (const QString& relativo : relativos) {
        const QString alvo = dir_ + relativo;
        const QString novo = alvo + kSufixoNovo;
        if (!QFileInfo::exists(novo))
            continue; // replaced before the previous run stopped
        // rename() replaces the target in one step where the system can;
        // elsewhere the list still names the file until it is in place.
        if (std::rename(QFile::encodeName(novo).constData(), QFile::encodeName(alvo).constData()) != 0
            && !(QFile::remove(alvo) && QFile::rename(novo, alvo)))
            todos = false;
    }
    if (todos)
        QFile::remove(dir_ + kArquivoPendentes);
}

void RepositorioVAXOXML::concluirGravacaoInterrompida()
{
    QFile lista(dir_ + kArquivoPendentes);
    if (!lista.open(QIODevice::ReadOnly))
        return;
    // Only the store's own file names are taken from the list: the register,
    // or a document of a folder that may be an identifier.
    const auto doRepositorio = [this](const QString& relativo) {
        if (relativo == kArquivoRegistro)
            return true;
        const QString pasta = relativo.section(u'/', 0, 0);
        const QString caminho = dir_ + relativo;
        return !caminhoDec(pasta).isEmpty()
            && (caminho == caminhoDec(pasta) || caminho == caminhoGC(pasta) || caminho == caminhoVC(pasta));
    };
    QStringList relativos;
    for (const QString& linha : QString::fromUtf8(lista.readAll()).split(u'\n')) {
        if (doRepositorio(linha))
            relativos << linha;
    }
    lista.close();
    substituirPelosNovos(relativos);
}

// --- The register ------------------------------------------------------

void RepositorioVAXOXML::abrirRegistro()
{
    const QString caminho = dir_ + kArquivoRegistro;
    // A register that is missing or damaged never stops the program: the
    // declarations' own documents rebuild it.
    try {
        if (!QFileInfo::exists(caminho)) {
            reconstruirRegistro();
            return;
        }
        try {
            carregar(registro_, caminho, QStringLiteral("arquivo de Identificação de Declarações"));
            if (registro_.documentElement().localName() != u"Declaracoes")
                throw ERepositorioXMLError(kPrefixo);
            reconciliarRegistro();
        } catch (const ERepositorioXMLError&) {
            reconstruirRegistro();
        }
    } catch (const ERepositorioXMLError&) {
        // The folder cannot be written: the register in memory still serves.
    }
}

QStringList RepositorioVAXOXML::identificadoresDasPastas() const
{
    QStringList identificadores;
    const QStringList pastas = QDir(dir_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& pasta : pastas) {
        // A folder counts only when its name may be an identifier and it
        // holds the declaration document.
        if (IdDeclaracao::identificadorSeguro(pasta) && QFileInfo(caminhoDec(pasta)).isFile())
            identificadores.append(pasta);
    }
    return identificadores;
}

QDomElement RepositorioVAXOXML::identidadeDoArquivo(const QString& identificador) const
{
    QDomDocument documento;
    try {
        carregar(documento, caminhoDec(identificador), QString());
    } catch (const ERepositorioXMLError&) {
        return {};
    }
    const QDomElement elemento = DocumentoXML::filho(documento.documentElement(), QStringLiteral("IdDeclaracao"));
    // An identity that names another folder would point the register at
    // files that are not there.
    if (elemento.attribute(QStringLiteral("IDDeclaracao")) != identificador)
        return {};
    return elemento;
}

void RepositorioVAXOXML::reconciliarRegistro()
{
    const QStringList pastas = identificadoresDasPastas();
    QDomElement raiz = registro_.documentElement();
    QStringList registrados;
    QList<QDomElement> remover;
    for (QDomElement e = raiz.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString id = e.attribute(QStringLiteral("IDDeclaracao"));
        if (id.isEmpty() || !pastas.contains(id) || registrados.contains(id))
            remover.append(e);
        else
            registrados.append(id);
    }
    for (QDomElement& e : remover)
        raiz.removeChild(e);

    for (const QString& id : pastas) {
        if (registrados.contains(id))
            continue;
        const QDomElement identidade = identidadeDoArquivo(id);
        if (!identidade.isNull())
            raiz.appendChild(registro_.importNode(identidade, true));
    }
    salvarRegistro();
}

void RepositorioVAXOXML::reconstruirRegistro()
{
    DocumentoXML::vazio(registro_, QStringLiteral("Declaracoes"), kNamespace);
    QDomElement raiz = registro_.documentElement();
    for (const QString& id : identificadoresDasPastas()) {
        const QDomElement identidade = identidadeDoArquivo(id);
        if (!identidade.isNull())
            raiz.appendChild(registro_.importNode(identidade, true));
    }
    salvarRegistro();
}

void RepositorioVAXOXML::salvarRegistro()
{
    gravar(registro_, dir_ + kArquivoRegistro,
           QStringLiteral("Repositório XML - Erro salvando o arquivo de Identificação de Declarações!"));
}

void RepositorioVAXOXML::substituirNoRegistro(const IdDeclaracao& id)
{
    QDomElement raiz = registro_.documentElement();
    const QDomElement novo = FabricaIdDeclaracao::escrever(id, registro_, kNamespace);
    for (QDomElement e = raiz.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("IDDeclaracao")) == id.getIdDeclaracao()) {
            raiz.replaceChild(novo, e);
            return;
        }
    }
    raiz.appendChild(novo);
}

std::shared_ptr<IIteratorIdDeclaracao> RepositorioVAXOXML::listarIdDeclaracoes()
{
    auto lista = std::make_shared<ColecaoIdDeclaracoes>();
    for (QDomElement e = registro_.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        IdDeclaracaoPtr id = FabricaIdDeclaracao::ler(e);
        if (id && id->temIdentificadorSeguro())
            lista->adicionar(std::move(id));
    }
    return lista;
}

IdDeclaracaoPtr RepositorioVAXOXML::obterIdDeclaracao(const QString& identificador)
{
    const auto lista = listarIdDeclaracoes();
    for (IdDeclaracaoPtr id = lista->primeiro(); id; id = lista->proximo(id.get())) {
        if (id->getIdDeclaracao() == identificador)
            return id;
    }
    return nullptr;
}

// --- The open declaration -------------------------------------------------

bool RepositorioVAXOXML::isDeclaracaoAtual(const IdDeclaracao& id) const
{
    return aberta_ && aberta_->getIdDeclaracao() == id.getIdDeclaracao();
}

QString RepositorioVAXOXML::getDonoCache(int codigo) const
{
    return codigo >= 0 && codigo < static_cast<int>(marcas_.size()) ? marcas_[marcaCanonica(codigo)] : QString();
}

void RepositorioVAXOXML::setDonoCache(const IdDeclaracao* id, int codigo)
{
    if (codigo >= 0 && codigo < static_cast<int>(marcas_.size()))
        marcas_[marcaCanonica(codigo)] = id ? id->getIdDeclaracao() : QString();
}

void RepositorioVAXOXML::salvarArquivoDeclaracao()
{
    if (aberta_ && !caminhoDec_.isEmpty() && !dec_.isNull())
        gravarBytes(caminhoDec_, dec_.bytes(), QStringLiteral("Repositório XML - Erro salvando o arquivo de Declaração!"));
}

void RepositorioVAXOXML::salvarArquivoGanhosCapital()
{
    if (aberta_ && !caminhoGC_.isEmpty() && !gc_.isNull())
        gravarBytes(caminhoGC_, gc_.bytes(),
                    QStringLiteral("Repositório XML - Erro salvando o arquivo de Ganhos de Capital!"));
}

void RepositorioVAXOXML::salvarArquivoVariacaoCambial()
{
    if (aberta_ && !caminhoVC_.isEmpty() && !vc_.isNull())
        gravarBytes(caminhoVC_, vc_.bytes(),
                    QStringLiteral("Repositório XML - Erro salvando o arquivo de Variação Cambial!"));
}

void RepositorioVAXOXML::substituirDocGanhosCapital(const QByteArray& texto)
{
    gc_.carregar(texto, kNomeGC);
}

void RepositorioVAXOXML::substituirDocVariacaoCambial(const QByteArray& texto)
{
    vc_.carregar(texto, kNomeVC);
}

void RepositorioVAXOXML::salvarAbertos()
{
    salvarArquivoDeclaracao();
    salvarArquivoGanhosCapital();
    salvarArquivoVariacaoCambial();
}

void RepositorioVAXOXML::esquecer()
{
    aberta_.reset();
    recuperada_.reset();
    declaracao_.reset();
    marcas_.fill(QString());
    // With no declaration open neither the caches nor the documents are
    // written again: let them go now, not when the next opening has read its
    // own beside them.
    for (const InscricaoCacheXML* cache : caches_)
        cache->liberar();
    dec_.limpar();
    gc_.limpar();
    vc_.limpar();
    caminhoDec_.clear();
    caminhoGC_.clear();
    caminhoVC_.clear();
}

void RepositorioVAXOXML::abrirDeclaracao(const IdDeclaracao& id)
{
    if (isDeclaracaoAtual(id))
        return;
    salvarAbertos();

    const QString identificador = id.getIdDeclaracao();
    const QList<ArquivoDoc> arquivos = {
        {&gc_, caminhoGC(identificador), kNomeGC},
        {&vc_, caminhoVC(identificador), kNomeVC},
        {&dec_, caminhoDec(identificador), QStringLiteral("arquivo da declaração")},
    };
    for (const ArquivoDoc& arquivo : arquivos) {
        if (arquivo.caminho.isEmpty() || !existeArquivo(arquivo.caminho))
            throw ERepositorioXMLError(kNaoEncontrado);
    }

    // Nothing of the previous declaration stays half-loaded beside the new one.
    caminhoDec_.clear();
    caminhoGC_.clear();
    caminhoVC_.clear();
    aberta_.reset();
    try {
        for (const ArquivoDoc& arquivo : arquivos) {
            arquivo.documento->carregar(lerArquivoDoRepositorio(arquivo.caminho, arquivo.nome), arquivo.nome);
        }
    } catch (const ERepositorioXMLError&) {
        esquecer();
        throw;
    }
    caminhoGC_ = arquivos[0].caminho;
    caminhoVC_ = arquivos[1].caminho;
    caminhoDec_ = arquivos[2].caminho;
    aberta_ = std::make_shared<IdDeclaracao>(id);
}

bool RepositorioVAXOXML::existeDeclaracao(const IdDeclaracao& id)
{
    // Whatever was open is written before it is left.
    salvarAbertos();
    bool existe = false;
    try {
        abrirDeclaracao(id);
        existe = true;
    } catch (const Excecao&) {
    }
    // The documents stay loaded, but no declaration counts as open, so every
    // ficha reloads before it is used again.
    aberta_.reset();
    marcas_.fill(QString());
    return existe;
}

Declaracao& RepositorioVAXOXML::recuperarDeclaracao(const IdDeclaracao& id)
{
    if (isDeclaracaoAtual(id) && declaracao_ && recuperada_ && recuperada_->getIdDeclaracao() == id.getIdDeclaracao())
        return *declaracao_;
    if (!IdDeclaracao::identificadorSeguro(id.getIdDeclaracao()))
        throw ERepositorioXMLError(kNaoEncontrado);
    if (!isDeclaracaoAtual(id)) {
        // The previous declaration's documents are written before they are
        // forgotten, so nothing included but not yet saved is lost.
        salvarAbertos();
        esquecer();
    }

    const Declaracao::Tipo tipo = id.isCompleta() ? Declaracao::kCompleta : Declaracao::kSimplificada;
    const QString identificador = id.getIdDeclaracao();
    const bool temArquivos = existeArquivo(caminhoDec(identificador)) || existeArquivo(caminhoGC(identificador))
        || existeArquivo(caminhoVC(identificador));
    if (temArquivos) {
        // Files that exist but do not all load are reported, never replaced.
        abrirDeclaracao(id);
        recuperada_ = aberta_;
        QDomDocument& documento = dec_.documentoCom(QStringLiteral("DadosDeclaracao"));
        QDomElement raiz = documento.documentElement();
        QDomElement dados = DocumentoXML::filho(raiz, QStringLiteral("DadosDeclaracao"));
        if (dados.isNull()) {
            dados = documento.createElementNS(kNamespace, QStringLiteral("DadosDeclaracao"));
            raiz.insertBefore(dados, raiz.firstChild());
        }
        declaracao_ = FabricaDadosDeclaracao::ler(dados, tipo, recuperada_);
    } else {
        caminhoDec_.clear();
        caminhoGC_.clear();
        caminhoVC_.clear();
        aberta_ = std::make_shared<IdDeclaracao>(id);
        recuperada_ = aberta_;
        declaracao_ = FabricaDadosDeclaracao::criar(tipo, recuperada_);
        escreverNovosDocumentos(id);
    }
    declaracao_->setCadastros(cadastros_);
    return *declaracao_;
}

void RepositorioVAXOXML::escreverNovosDocumentos(const IdDeclaracao& id)
{
    const QString identificador = id.getIdDeclaracao();
    dec_.limpar();
    EsqueletoDeclaracao::preencher(dec_.documento(), kNamespace, *declaracao_);
    caminhoDec_ = caminhoDec(identificador);
    QDir().mkpath(dir_ + identificador);
    salvarArquivoDeclaracao();

    substituirNoRegistro(id);
    salvarRegistro();

    gc_.carregar(DocumentoXML::esqueleto(QStringLiteral("GanhosCapital"), kNamespace), kNomeGC);
    caminhoGC_ = caminhoGC(identificador);
    salvarArquivoGanhosCapital();
    vc_.carregar(DocumentoXML::esqueleto(QStringLiteral("VariacaoCambial"), kNamespace), kNomeVC);
    caminhoVC_ = caminhoVC(identificador);
    salvarArquivoVariacaoCambial();
}

void RepositorioVAXOXML::salvarDeclaracao(const IdDeclaracao& id)
{
    if (!isDeclaracaoAtual(id) || !recuperada_ || !declaracao_ || recuperada_->getIdDeclaracao() != id.getIdDeclaracao())
        throw ERepositorioXMLError(kSalvarAntes);
    try {
        // The identity given is the freshest word on the flags and the name.
        if (&id != aberta_.get())
            *aberta_ = id;

        // Both are read before either is replaced, so neither is looked for
        // where the document was not read yet.
        dec_.documentoCom(QStringLiteral("IdDeclaracao"));
        QDomDocument& documento = dec_.documentoCom(QStringLiteral("DadosDeclaracao"));
        QDomElement raiz = documento.documentElement();
        QDomElement dados = FabricaDadosDeclaracao::escrever(*declaracao_, documento, kNamespace);
        const QDomElement antigos = DocumentoXML::filho(raiz, QStringLiteral("DadosDeclaracao"));
        // The full model's values wait inside the general data while the
        // declaration is simplified, and come back when it is full again.
        const QDomElement completaAntiga = DocumentoXML::filho(antigos, QStringLiteral("Completa"));
        if (DocumentoXML::filho(dados, QStringLiteral("Completa")).isNull() && !completaAntiga.isNull())
            dados.appendChild(completaAntiga.cloneNode(true));
        if (antigos.isNull())
            raiz.insertBefore(dados, raiz.firstChild());
        else
            raiz.replaceChild(dados, antigos);

        const QDomElement identidade = FabricaIdDeclaracao::escrever(*aberta_, documento, kNamespace);
        const QDomElement antiga = DocumentoXML::filho(raiz, QStringLiteral("IdDeclaracao"));
        if (!antiga.isNull())
            raiz.replaceChild(identidade, antiga);
        else
            raiz.insertAfter(identidade, DocumentoXML::filho(raiz, QStringLiteral("DadosDeclaracao")));
        salvarArquivoDeclaracao();

        substituirNoRegistro(*aberta_);
        salvarRegistro();
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro salvando Declaracao"));
    }
}

void RepositorioVAXOXML::fecharDeclaracao()
{
    esquecer();
}

void RepositorioVAXOXML::excluirDeclaracao(const IdDeclaracao& id)
{
    fecharDeclaracao();
    const QString identificador = id.getIdDeclaracao();
    QDomElement raiz = registro_.documentElement();
    for (QDomElement e = raiz.firstChildElement(); !e.isNull();) {
        const QDomElement proximo = e.nextSiblingElement();
        if (e.attribute(QStringLiteral("IDDeclaracao")) == identificador)
            raiz.removeChild(e);
        e = proximo;
    }
    salvarRegistro();

    if (!IdDeclaracao::identificadorSeguro(identificador))
        return;
    // Failures while deleting are of no consequence: the register no longer
    // names the declaration.
    for (const QString& caminho : {caminhoDec(identificador), caminhoGC(identificador), caminhoVC(identificador)}) {
        pendentes_.remove(caminho);
        QFile::remove(caminho);
    }
    QDir(dir_).rmdir(identificador);
}

void RepositorioVAXOXML::adotarDeclaracao(const QString& dirDadosOrigem, const QString& identificador)
{
    if (!IdDeclaracao::identificadorSeguro(identificador))
        throw ERepositorioXMLError(kNaoEncontrado);
    // The other folder's store names its files by the same rules.
    const QString origem = comSeparador(dirDadosOrigem) + identificador + u'/';
    struct Copia {
        QString de;
        QString para;
        QByteArray bytes;
    };
    QList<Copia> copias = {
        {origem + QStringLiteral("GC") + identificador + QStringLiteral(".xml"), caminhoGC(identificador), {}},
        {origem + QStringLiteral("VC") + identificador + QStringLiteral(".xml"), caminhoVC(identificador), {}},
        // The DEC file last: it holds the identity the register is rebuilt from.
        {origem + QStringLiteral("DEC") + identificador + QStringLiteral(".xml"), caminhoDec(identificador), {}},
    };
    // Every document is read and checked before anything here is touched:
    // well formed, which needs no tree of a document tens of megabytes long.
    const auto corrompido = [](const Copia& copia) {
        return ERepositorioXMLError(kPrefixo + QStringLiteral("Erro Fatal, %1 está corrompido.").arg(copia.de));
    };
    for (Copia& copia : copias) {
        QFile arquivo(copia.de);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw ERepositorioXMLError(kNaoEncontrado);
        copia.bytes = arquivo.readAll();
        if (arquivo.error() != QFileDevice::NoError || !DocumentoXML::bemFormado(copia.bytes))
            throw corrompido(copia);
    }
    // The identity alone is read out of the DEC document.
    IdDeclaracaoPtr id;
    try {
        DocumentoFichasXML dec(kNamespace);
        dec.carregar(copias.last().bytes, copias.last().de);
        if (dec.tem(QStringLiteral("IdDeclaracao")))
            dec.ler(QStringLiteral("IdDeclaracao"), QString(), [&id](const QDomElement& e) { id = FabricaIdDeclaracao::ler(e); });
    } catch (const ERepositorioXMLError&) {
        throw corrompido(copias.last());
    }
    if (!id || id->getIdDeclaracao() != identificador)
        throw corrompido(copias.last());

    // What is open is written before its documents may be replaced under it.
    salvarAbertos();
    esquecer();
    caminhoDec_.clear();
    caminhoGC_.clear();
    caminhoVC_.clear();

    QDir().mkpath(dir_ + identificador);
    const QString mensagem = QStringLiteral("Repositório XML - Erro salvando o arquivo de Declaração!");
    // The three documents and the register are replaced as one whole, through
    // the list of renames, so that a run stopped at any moment leaves the
    // declaration as it was or as brought in, never the new demonstratives
    // beside the old declaration. A store that already waits writes them with
    // the rest.
    const bool adiar = std::exchange(adiar_, true);
    try {
        for (const Copia& copia : copias)
            gravarBytes(copia.para, copia.bytes, mensagem);
        substituirNoRegistro(*id);
        salvarRegistro();
    } catch (...) {
        adiar_ = adiar;
        if (!adiar_)
            pendentes_.clear();
        throw;
    }
    adiar_ = adiar;
    if (!adiar_)
        gravarPendentes();
}
