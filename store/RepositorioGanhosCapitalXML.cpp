/*
 * Keeps the capital-gains demonstrative of the open declaration in its own document. Each of the
 * three kinds of asset is handed to a list object that calls back into this class through two
 * lambdas: one finds or creates a list element, and the other puts a new list element in its
 * place. Whenever the document has no root, it is rebuilt with three empty lists. Elements keep
 * the order transports, immovable, movable, participations. Transports are read again on each
 * call, from the ficha's text when the store can and otherwise from the tree, and are written back
 * at once.
 */
#include "RepositorioGanhosCapitalXML.h"

#include "DocumentoXML.h"
#include "FabricaTransportesGanhoCapital.h"
#include "TextoDemonstrativoXML.h"

namespace {

const QString kRaiz = QStringLiteral("GanhosCapital");
const QString kImoveis = QStringLiteral("BensImoveis");
const QString kMoveis = QStringLiteral("BensMoveis");
const QString kParticipacoes = QStringLiteral("BensParticipacao");

// Builds one list's definition from its element name, cache code and display names. For example,
// the plural "Bens Móveis" gives the message "Repositório XML - Salvar Bens Móveis antes de
// Recuperar Bens Móveis".
DefinicaoListaGanhosCapital definicao(const QString& elemento, int codigo, const QString& singular,
                                      const QString& plural)
{
    DefinicaoListaGanhosCapital d;
    d.elementoLista = elemento;
    d.codigoCache = codigo;
    d.erroIncluindo = QStringLiteral("Repositório XML - Erro ao Incluir ") + singular + QStringLiteral(" no repositório");
    d.erroSalvando = QStringLiteral("Repositório XML - Erro salvando ") + plural;
    d.salvarAntes = QStringLiteral("Repositório XML - Salvar ") + plural + QStringLiteral(" antes de Recuperar ") + plural;
    d.excluirAntes = QStringLiteral("Repositório XML - Excluir ") + plural + QStringLiteral(" antes de Recuperar ") + plural;
    return d;
}

// The sibling a list element follows; none for the first list, which goes
// right after the transports, or first.
QString anterior(const QString& lista)
{
    if (lista == kMoveis)
        return kImoveis;
    if (lista == kParticipacoes)
        return kMoveis;
    // BensImoveis and any unknown name get an empty string, which colocarLista takes as the cue to
    // place the element after the transports.
    return QString();
}

} // namespace

// The lambdas capture this, so the three lists may call obterLista and colocarLista only while
// this repository lives.
RepositorioGanhosCapitalXML::RepositorioGanhosCapitalXML(IRepositorioVAXOXML& repositorio)
    : repositorio_(repositorio),
      imoveis_(repositorio, definicao(kImoveis, kCodigoImoveis, QStringLiteral("Bem Imóvel"), QStringLiteral("Bens Imóveis")),
               [this](const QString& nome) { return obterLista(nome); },
               [this](const QDomElement& novo) { colocarLista(novo); }),
      moveis_(repositorio, definicao(kMoveis, kCodigoMoveis, QStringLiteral("Bem Móvel"), QStringLiteral("Bens Móveis")),
              [this](const QString& nome) { return obterLista(nome); },
              [this](const QDomElement& novo) { colocarLista(novo); }),
      participacoes_(repositorio,
                     definicao(kParticipacoes, kCodigoParticipacoes, QStringLiteral("Bem Participação Societária"),
                               QStringLiteral("Bens Participações Societária")),
                     [this](const QString& nome) { return obterLista(nome); },
                     [this](const QDomElement& novo) { colocarLista(novo); })
{
}

RepositorioGanhosCapitalXML::~RepositorioGanhosCapitalXML()
{
    // With no declaration open, nothing is saved and unsaved changes are dropped with the lists.
    const IdDeclaracao* atual = repositorio_.getIdDeclaracaoAtual();
    if (!atual)
        return;
    // Each kind on its own: a failure of one does not cost the others.
    try {
        if (imoveis_.isModificado())
            imoveis_.salvar(*atual);
    } catch (...) {
    }
    try {
        if (moveis_.isModificado())
            moveis_.salvar(*atual);
    } catch (...) {
    }
    try {
        if (participacoes_.isModificado())
            participacoes_.salvar(*atual);
    } catch (...) {
    }
}

void RepositorioGanhosCapitalXML::reiniciarDocumento()
{
    QDomDocument& documento = repositorio_.getDocGanhosCapital();
    const QString& ns = repositorio_.getNamespace();
    // No transports element is created here; recuperarTransportes or atualizarTransportes adds it
    // first when it is missing.
    DocumentoXML::vazio(documento, kRaiz, ns);
    QDomElement raiz = documento.documentElement();
    for (const QString& lista : {kImoveis, kMoveis, kParticipacoes})
        raiz.appendChild(documento.createElementNS(ns, lista));
}

QDomElement RepositorioGanhosCapitalXML::raiz()
{
    // Any caller of raiz may therefore rebuild a rootless document as a side effect.
    if (repositorio_.getDocGanhosCapital().documentElement().isNull())
        reiniciarDocumento();
    return repositorio_.getDocGanhosCapital().documentElement();
}

QDomElement RepositorioGanhosCapitalXML::obterLista(const QString& nome)
{
    QDomElement lista = DocumentoXML::filho(raiz(), nome);
    // A missing list is created and placed by colocarLista, so the element returned is always
    // attached under the root.
    if (lista.isNull()) {
        lista = repositorio_.getDocGanhosCapital().createElementNS(repositorio_.getNamespace(), nome);
        colocarLista(lista);
    }
    return lista;
}

void RepositorioGanhosCapitalXML::colocarLista(const QDomElement& novo)
{
    QDomElement pai = raiz();
    // Elements created without a namespace have an empty localName, so the tag name stands in for
    // it.
    const QString nome = novo.localName().isEmpty() ? novo.tagName() : novo.localName();
    const QDomElement antigo = DocumentoXML::filho(pai, nome);
    // Replacing in place keeps the element's position among its siblings.
    if (!antigo.isNull()) {
        pai.replaceChild(novo, antigo);
        return;
    }
    // For example, a missing "BensParticipacao" gives "BensMoveis" here and is put right after it.
    const QString antes = anterior(nome);
    if (!antes.isEmpty()) {
        DocumentoXML::colocarApos(pai, novo, antes);
        return;
    }
    // The immovable assets come first, after the transports when there are any.
    const QDomElement transportes = DocumentoXML::filho(pai, FabricaTransportesGanhoCapital::kElemento);
    // Inserting before a null node makes the element the root's first child.
    if (transportes.isNull())
        pai.insertBefore(novo, QDomNode());
    else
        pai.insertAfter(novo, transportes);
}

std::shared_ptr<ColecaoBensImoveisGanhoCapital> RepositorioGanhosCapitalXML::recuperarBensImoveis(const IdDeclaracao& id)
{
    // Each item method forwards unchanged to the list of its kind.
    return imoveis_.recuperar(id);
}

std::shared_ptr<ColecaoBensMoveisGanhoCapital> RepositorioGanhosCapitalXML::recuperarBensMoveis(const IdDeclaracao& id)
{
    return moveis_.recuperar(id);
}

std::shared_ptr<ColecaoParticipacoesGanhoCapital> RepositorioGanhosCapitalXML::recuperarBensParticipacoes(
    const IdDeclaracao& id)
{
    return participacoes_.recuperar(id);
}

BemImovelGanhoCapital* RepositorioGanhosCapitalXML::incluirBemImovel(const IdDeclaracao& id,
                                                                      std::unique_ptr<BemImovelGanhoCapital> bem)
{
    return imoveis_.incluir(id, std::move(bem));
}

BemMovelGanhoCapital* RepositorioGanhosCapitalXML::incluirBemMovel(const IdDeclaracao& id,
                                                                    std::unique_ptr<BemMovelGanhoCapital> bem)
{
    return moveis_.incluir(id, std::move(bem));
}

BemParticipacaoSocietariaGanhoCapital* RepositorioGanhosCapitalXML::incluirBemParticipacao(
    const IdDeclaracao& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem)
{
    return participacoes_.incluir(id, std::move(bem));
}

void RepositorioGanhosCapitalXML::excluirBemImovel(const IdDeclaracao& id, BemImovelGanhoCapital* bem)
{
    imoveis_.excluir(id, bem);
}

void RepositorioGanhosCapitalXML::excluirBemMovel(const IdDeclaracao& id, BemMovelGanhoCapital* bem)
{
    moveis_.excluir(id, bem);
}

void RepositorioGanhosCapitalXML::excluirBemParticipacao(const IdDeclaracao& id,
                                                         BemParticipacaoSocietariaGanhoCapital* bem)
{
    participacoes_.excluir(id, bem);
}

void RepositorioGanhosCapitalXML::salvarBensImoveis(const IdDeclaracao& id)
{
    imoveis_.salvar(id);
}

void RepositorioGanhosCapitalXML::salvarBensMoveis(const IdDeclaracao& id)
{
    moveis_.salvar(id);
}

void RepositorioGanhosCapitalXML::salvarBensParticipacoes(const IdDeclaracao& id)
{
    participacoes_.salvar(id);
}

void RepositorioGanhosCapitalXML::excluirRepositorio(const IdDeclaracao& id)
{
    // Unlike recuperarTransportes, this never opens a declaration; it requires the given one to be
    // already open.
    if (!repositorio_.isDeclaracaoAtual(id))
        throw ERepositorioXMLError(
            QStringLiteral("Repositório XML - Excluir Repositório Ganhos de Capital antes de Recuperar Repositório"));
    // The document is emptied before the lists let go. A throw from liberar skips the lists after
    // it and is rethrown with one general message.
    reiniciarDocumento();
    try {
        imoveis_.liberar();
        moveis_.liberar();
        participacoes_.liberar();
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro liberando objetos do repositório de Ganhos de Capital"));
    }
}

TransportesGanhoCapital RepositorioGanhosCapitalXML::recuperarTransportes(const IdDeclaracao& id)
{
    try {
        // May switch the open declaration before anything is read.
        repositorio_.abrirDeclaracao(id);
        TransportesGanhoCapital lidos;
        // True only when the ficha was still waiting as text and the callback read it, so no tree
        // is built for the transports.
        if (repositorio_.lerFichaTextoGanhosCapital(
                FabricaTransportesGanhoCapital::kElemento,
                [&lidos](const ElementoTextoXML& e) { lidos = FabricaTransportesGanhoCapital::ler(e); }))
            return lidos;
        QDomElement pai = raiz();
        const QDomElement elemento = DocumentoXML::filho(pai, FabricaTransportesGanhoCapital::kElemento);
        if (!elemento.isNull())
            return FabricaTransportesGanhoCapital::ler(elemento);
        // A missing transports element is created empty as the root's first child. Only the tree
        // changes; the file is not written here.
        pai.insertBefore(repositorio_.getDocGanhosCapital().createElementNS(repositorio_.getNamespace(),
                                                                            FabricaTransportesGanhoCapital::kElemento),
                         QDomNode());
        return TransportesGanhoCapital();
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro recuperando Transportes Ganho de Capital"));
    }
}

void RepositorioGanhosCapitalXML::atualizarTransportes(const IdDeclaracao& id, const TransportesGanhoCapital& transportes)
{
    if (!repositorio_.isDeclaracaoAtual(id))
        throw ERepositorioXMLError(QStringLiteral(
            "Repositório XML - Atualizar Transportes Ganho de Capital antes de Recuperar Transportes Ganho de Capital"));
    try {
        QDomElement pai = raiz();
        const QDomElement novo = FabricaTransportesGanhoCapital::escrever(transportes, repositorio_.getDocGanhosCapital(),
                                                                         repositorio_.getNamespace());
        const QDomElement antigo = DocumentoXML::filho(pai, FabricaTransportesGanhoCapital::kElemento);
        // Placed first when missing, otherwise replaced in place, before the whole file is
        // written.
        if (antigo.isNull())
            pai.insertBefore(novo, QDomNode());
        else
            pai.replaceChild(novo, antigo);
        repositorio_.salvarArquivoGanhosCapital();
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro salvando Transportes Ganho de Capital"));
    }
}

void RepositorioGanhosCapitalXML::salvarTransportes(const IdDeclaracao& id)
{
    if (!repositorio_.isDeclaracaoAtual(id))
        throw ERepositorioXMLError(QStringLiteral(
            "Repositório XML - Salvar Transportes Ganho de Capital antes de Recuperar Transportes Ganho de Capital"));
    // Only writes the file; the tree changes were made by atualizarTransportes.
    repositorio_.salvarArquivoGanhosCapital();
}

bool RepositorioGanhosCapitalXML::possuiDados(const IdDeclaracao& id)
{
    // Each recuperar may load its cache. The || stops at the first kind with items, so the later
    // kinds may stay unloaded.
    return imoveis_.recuperar(id)->quantidade() > 0 || moveis_.recuperar(id)->quantidade() > 0
        || participacoes_.recuperar(id)->quantidade() > 0;
}

void RepositorioGanhosCapitalXML::substituirDemonstrativo(
    const IdDeclaracao& id, const TransportesGanhoCapital& transportes,
    std::vector<std::unique_ptr<BemImovelGanhoCapital>> imoveis, std::vector<std::unique_ptr<BemMovelGanhoCapital>> moveis,
    std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> participacoes)
{
    try {
        repositorio_.abrirDeclaracao(id);
        // The order the document keeps: the transports, then the three lists.
        TextoDemonstrativoXML texto(kRaiz, repositorio_.getNamespace());
        // The transports go first so the text keeps the document's element order.
        texto.elemento(FabricaTransportesGanhoCapital::escrever(transportes, texto.rascunho(), texto.ns()));
        imoveis_.escreverTexto(texto, imoveis);
        moveis_.escreverTexto(texto, moveis);
        participacoes_.escreverTexto(texto, participacoes);
        // The document is replaced only after the whole text is built. A failure before this line
        // leaves the old document, and the items passed in are destroyed with the parameters.
        repositorio_.substituirDocGanhosCapital(texto.concluir());
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro salvando Ganhos de Capital"));
    }
    // The lists take ownership only after the document was replaced.
    imoveis_.adotar(std::move(imoveis));
    moveis_.adotar(std::move(moveis));
    participacoes_.adotar(std::move(participacoes));
    // Outside the try, so a failure writing the file propagates unwrapped.
    repositorio_.salvarArquivoGanhosCapital();
}
