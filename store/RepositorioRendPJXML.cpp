#include "RepositorioRendPJXML.h"

namespace {

const QString kElemento = QStringLiteral("RendsPJ");
const QString kAnterior = QStringLiteral("Contribuinte");
const QString kTitular = QStringLiteral("Titular");
const QString kDependente = QStringLiteral("Dependente");

DefinicaoFichaXML definicaoLista(bool dependentes)
{
    const QString lista = dependentes ? kDependente : kTitular;
    DefinicaoFichaXML d;
    d.elementoFicha = kElemento;
    d.elementoItem = QStringLiteral("RendPJ");
    d.colocadoApos = kAnterior;
    d.codigoCache = dependentes ? RepositorioRendPJXML::kCodigoCacheDependentes
                                : RepositorioRendPJXML::kCodigoCacheTitular;
    d.elementoRecipiente = lista;
    d.erroCarregando = QStringLiteral("Repositório XML - Erro carregando cache local de Rendimentos PJ ") + lista;
    d.erroRecuperando = QStringLiteral("Repositório XML - Erro recuperando cache local de Rendimentos PJ ") + lista;
    // The sources are never reordered nor marked changed apart from a save;
    // these texts only fill the definition.
    d.erroOrdenando = d.erroRecuperando;
    d.erroIncluindo = QStringLiteral("Repositório XML - Erro ao Incluir Rendimento PJ ") + lista
        + QStringLiteral(" no repositório");
    d.excluirAntes = QStringLiteral("Repositório XML - Erro ao Excluir Rendimento PJ com Declaração inativa");
    d.erroSalvando = QStringLiteral("Repositório XML - Erro salvando Rendimentos PJ ") + lista;
    d.salvarAntes = QStringLiteral("Repositório XML - Erro ao Salvar Rendimento PJ com Declaração inativa");
    d.atualizarAntes = d.salvarAntes;
    return d;
}

// The node comes somewhere after the reference among its siblings.
bool depois(const QDomNode& no, const QDomNode& referencia)
{
    for (QDomNode n = referencia.nextSibling(); !n.isNull(); n = n.nextSibling()) {
        if (n == no)
            return true;
    }
    return false;
}

} // namespace

RepositorioRendPJXML::RepositorioRendPJXML(IRepositorioVAXOXML& repositorio)
    : repositorio_(repositorio), titular_(repositorio, definicaoLista(false)),
      dependentes_(repositorio, definicaoLista(true))
{
}

std::shared_ptr<ColecaoRendPJ> RepositorioRendPJXML::recuperar(const IdDeclaracao& id, bool dependentes)
{
    auto colecao = lista(dependentes).recuperar(id, kOrdemInclusao);
    completarElemento(definicaoLista(dependentes).erroRecuperando);
    return colecao;
}

RendPJ* RepositorioRendPJXML::incluir(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, bool dependentes)
{
    RendPJ* incluido = lista(dependentes).incluir(id, std::move(item));
    completarElemento(definicaoLista(dependentes).erroIncluindo);
    return incluido;
}

void RepositorioRendPJXML::excluir(const IdDeclaracao& id, RendPJ* item, bool dependentes)
{
    lista(dependentes).excluir(id, item);
}

void RepositorioRendPJXML::salvar(const IdDeclaracao& id, bool dependentes)
{
    if (repositorio_.isDeclaracaoAtual(id))
        completarElemento(definicaoLista(dependentes).erroSalvando);
    lista(dependentes).salvar(id);
}

bool RepositorioRendPJXML::carregar(const IdDeclaracao& id)
{
    return titular_.carregar(id);
}

void RepositorioRendPJXML::completarElemento(const QString& mensagem)
{
    if (!repositorio_.getIdDeclaracaoAtual())
        return;
    try {
        ordenarFilhos();
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(mensagem);
    }
}

void RepositorioRendPJXML::ordenarFilhos()
{
    // A ficha the store wrote has both lists in order already; it is read,
    // not loaded, to find that out: the names of its children are enough
    // while it waits as text, so no tree is built for the lists read from it.
    bool emOrdem = false;
    QStringList nomes;
    if (repositorio_.lerNomesFilhosFichaDeclaracao(kElemento, nomes)) {
        const qsizetype titular = nomes.indexOf(kTitular);
        emOrdem = titular >= 0 && nomes.indexOf(kDependente) > titular;
    } else {
        repositorio_.lerFichaDeclaracao(kElemento, kAnterior, [&emOrdem](const QDomElement& rends) {
            const QDomElement titular = DocumentoXML::filho(rends, kTitular);
            const QDomElement dependente = DocumentoXML::filho(rends, kDependente);
            emOrdem = !titular.isNull() && !dependente.isNull() && depois(dependente, titular);
        });
    }
    if (emOrdem)
        return;
    QDomDocument& documento = repositorio_.getDocDeclaracaoParaFicha(kElemento);
    const QString& ns = repositorio_.getNamespace();
    QDomElement rends = DocumentoXML::obterOuCriar(documento, ns, kElemento, kAnterior);
    QDomElement titular = DocumentoXML::filho(rends, kTitular);
    QDomElement dependente = DocumentoXML::filho(rends, kDependente);
    if (titular.isNull()) {
        titular = documento.createElementNS(ns, kTitular);
        // Before the dependants' child when there is one, else at the end.
        rends.insertBefore(titular, dependente);
    } else if (!dependente.isNull() && depois(titular, dependente)) {
        // The list that was reached first may have put its child last.
        rends.insertBefore(titular, dependente);
    }
    if (dependente.isNull())
        rends.insertAfter(documento.createElementNS(ns, kDependente), titular);
}
