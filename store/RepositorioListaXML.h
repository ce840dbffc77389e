#pragma once

#include "AtributosXML.h"
#include "CacheRepositorioXML.h"
#include "DefinicaoFichaXML.h"
#include "DocumentoXML.h"
#include "ElementoTextoXML.h"
#include "EscritorXML.h"
#include "IRepositorioVAXOXML.h"
#include "InscricaoCacheXML.h"

#include "core/Excecao.h"
#include "model/IRepositorioLista.h"

#include <QList>
#include <algorithm>
#include <memory>
#include <vector>

// The repository of a list ficha over the declaration document: it keeps the
// items of the open declaration in a cache marked with its identity, hands
// out a collection over its view (inclusion order or numeric code order),
// and rewrites the ficha element on save. A concrete repository gives the
// definition and the item factory, a class of static operations:
//   std::unique_ptr<Item> ler(const QDomElement&, const IdDeclaracao& aberta);
//   (optionally lerTexto, the same from an ElementoTextoXML)
//   QDomElement escrever(const Item&, QDomDocument&, const QString& ns);
//   bool vazio(const Item&);        // left blank: not written on save
//   QString codigo(const Item&);    // what the numeric order sorts by
// (static, not virtual, because the destructor still saves with them).
template <typename Item, typename Colecao, typename Fabrica>
class RepositorioListaXML : public IRepositorioLista<Item, Colecao> {
public:
    RepositorioListaXML(IRepositorioVAXOXML& repositorio, DefinicaoFichaXML definicao)
        : repositorio_(repositorio), definicao_(std::move(definicao)), colecao_(std::make_shared<Colecao>(visao_))
    {
    }

    // Changes that were never saved are written for the declaration that is
    // open, so nothing typed is lost.
    ~RepositorioListaXML() override
    {
        if (!modificado_)
            return;
        try {
            if (const IdDeclaracao* atual = repositorio_.getIdDeclaracaoAtual())
                salvar(*atual);
        } catch (...) {
        }
    }

    std::shared_ptr<Colecao> recuperar(const IdDeclaracao& id, int ordem) override
    {
        if (!repositorio_.isDeclaracaoAtual(id))
            esvaziarCache();
        garantirCache(id, definicao_.erroRecuperando);
        aplicarOrdem(ordem);
        return colecao_;
    }

    bool carregar(const IdDeclaracao& id) override
    {
        try {
            repositorio_.abrirDeclaracao(id);
            return true;
        } catch (...) {
            return false;
        }
    }

    Item* incluir(const IdDeclaracao& id, std::unique_ptr<Item> item) override
    {
        garantirCache(id, definicao_.erroRecuperando);
        try {
            if (!acrescentarComoTexto(*item)) {
                QDomDocument& documento = repositorio_.getDocDeclaracaoParaFicha(definicao_.elementoFicha);
                recipiente(elementoFicha()).appendChild(Fabrica::escrever(*item, documento, repositorio_.getNamespace()));
            }
        } catch (const ERepositorioXMLError&) {
            throw;
        } catch (...) {
            throw ERepositorioXMLError(definicao_.erroIncluindo);
        }
        Item* incluido = item.get();
        mestre_.push_back(std::move(item));
        // In the order of inclusion the view only grows at its end: building
        // it again for every item would make including n items quadratic.
        if (ordem_ == kOrdemCodigo)
            reordenar();
        else
            visao_.append(incluido);
        modificado_ = true;
        return incluido;
    }

    void excluir(const IdDeclaracao& id, Item* item) override
    {
        if (!cacheDe(id))
            throw ERepositorioXMLError(definicao_.excluirAntes);
        visao_.removeOne(item);
        const auto achado = std::find_if(mestre_.begin(), mestre_.end(), [item](const auto& i) { return i.get() == item; });
        if (achado != mestre_.end())
            mestre_.erase(achado);
        modificado_ = true;
    }

    void salvar(const IdDeclaracao& id) override
    {
        if (!cacheDe(id))
            throw ERepositorioXMLError(definicao_.salvarAntes);
        try {
            if constexpr (requires(const Item& item) { Fabrica::escreverTexto(item); }) {
                if (definicao_.elementoRecipiente.isEmpty()) {
                    salvarComoTexto();
                    modificado_ = false;
                    return;
                }
                if (salvarRecipienteComoTexto()) {
                    modificado_ = false;
                    return;
                }
            }
            // A ficha replaced whole need not be loaded; one whose items are
            // in a child keeps its other children.
            QDomDocument& documento = repositorio_.getDocDeclaracaoParaFicha(
                definicao_.elementoRecipiente.isEmpty() ? QString() : definicao_.elementoFicha);
            const QString& ns = repositorio_.getNamespace();
            QDomElement novo = documento.createElementNS(ns, nomeRecipiente());
            for (const auto& item : mestre_) {
                if (!Fabrica::vazio(*item))
                    novo.appendChild(Fabrica::escrever(*item, documento, ns));
            }
            if (definicao_.elementoRecipiente.isEmpty())
                DocumentoXML::substituirOuColocar(documento.documentElement(), novo, definicao_.colocadoApos);
            else
                DocumentoXML::substituirOuColocar(elementoFicha(), novo, QString());
            repositorio_.salvarArquivoDeclaracao();
        } catch (const ERepositorioXMLError&) {
            throw;
        } catch (...) {
            throw ERepositorioXMLError(definicao_.erroSalvando);
        }
        modificado_ = false;
    }

    void atualizar(const IdDeclaracao& id) override
    {
        if (!cacheDe(id))
            throw ERepositorioXMLError(definicao_.atualizarAntes);
        modificado_ = true;
    }

    void ordenar(const IdDeclaracao& id, int ordem) override
    {
        garantirCache(id, definicao_.erroOrdenando);
        aplicarOrdem(ordem);
    }

    // The items in document order.
    const std::vector<std::unique_ptr<Item>>& itensMestre() const { return mestre_; }

protected:
    IRepositorioVAXOXML& repositorio() const { return repositorio_; }
    const DefinicaoFichaXML& definicao() const { return definicao_; }

private:
    const QString& nomeRecipiente() const
    {
        return definicao_.elementoRecipiente.isEmpty() ? definicao_.elementoFicha : definicao_.elementoRecipiente;
    }

    // The ficha replaced whole, written straight as text: no tree is built
    // for items that will only be written.
    void salvarComoTexto()
    {
        ElementoTextoXML ficha(definicao_.elementoFicha);
        for (const auto& item : mestre_) {
            if (!Fabrica::vazio(*item))
                ficha.appendChild(Fabrica::escreverTexto(*item));
        }
        const QString texto = EscritorXML::texto(ficha);
        repositorio_.substituirFichaDeclaracao(definicao_.elementoFicha, definicao_.colocadoApos, texto);
        repositorio_.salvarArquivoDeclaracao();
    }

    // The items' element, written straight as text in place of the one in
    // the ficha; false when the store cannot, and the tree serves it.
    bool salvarRecipienteComoTexto()
    {
        ElementoTextoXML recipiente(definicao_.elementoRecipiente);
        for (const auto& item : mestre_) {
            if (!Fabrica::vazio(*item))
                recipiente.appendChild(Fabrica::escreverTexto(*item));
        }
        const QString texto = EscritorXML::texto(recipiente);
        if (!repositorio_.substituirFilhoFichaDeclaracao(definicao_.elementoFicha, definicao_.elementoRecipiente,
                                                         texto))
            return false;
        repositorio_.salvarArquivoDeclaracao();
        return true;
    }

    // The new item appended to the ficha's text, as incluir's element would
    // be to its tree; false when the store cannot, or the factory does not
    // write text.
    bool acrescentarComoTexto(const Item& item)
    {
        if constexpr (requires { Fabrica::escreverTexto(item); }) {
            const QString texto = EscritorXML::texto(Fabrica::escreverTexto(item));
            return repositorio_.acrescentarFichaDeclaracao(definicao_.elementoFicha, definicao_.elementoRecipiente,
                                                           texto);
        }
        return false;
    }

    // The ficha element, loaded, and created in its place when the document lacks it.
    QDomElement elementoFicha()
    {
        return DocumentoXML::obterOuCriar(repositorio_.getDocDeclaracaoParaFicha(definicao_.elementoFicha),
                                          repositorio_.getNamespace(), definicao_.elementoFicha,
                                          definicao_.colocadoApos);
    }

    QDomElement recipiente(QDomElement ficha)
    {
        if (definicao_.elementoRecipiente.isEmpty())
            return ficha;
        QDomElement filho = DocumentoXML::filho(ficha, definicao_.elementoRecipiente);
        if (filho.isNull()) {
            filho = ficha.ownerDocument().createElementNS(repositorio_.getNamespace(), definicao_.elementoRecipiente);
            ficha.appendChild(filho);
        }
        return filho;
    }

    bool cacheDe(const IdDeclaracao& id) const
    {
        return CacheRepositorioXML::de(repositorio_, definicao_.codigoCache, id);
    }

    // The items and the room they took.
    void esvaziarCache()
    {
        visao_ = QList<Item*>();
        mestre_ = std::vector<std::unique_ptr<Item>>();
        modificado_ = false;
    }

    void preencherCache()
    {
        try {
            repositorio_.setDonoCache(repositorio_.getIdDeclaracaoAtual(), definicao_.codigoCache);
            esvaziarCache();
            if constexpr (requires(const ElementoTextoXML& e, const IdDeclaracao& id) { Fabrica::lerTexto(e, id); }) {
                // Items still waiting as their ficha's text are read from it:
                // no tree is built, nor kept to be let go on the next save.
                const auto lerItem = [this](const ElementoTextoXML& e) {
                    if (e.nome() == definicao_.elementoItem)
                        mestre_.push_back(Fabrica::lerTexto(e, *repositorio_.getIdDeclaracaoAtual()));
                };
                const bool lidos = definicao_.elementoRecipiente.isEmpty()
                    ? repositorio_.lerItensFichaDeclaracao(definicao_.elementoFicha, lerItem)
                    : repositorio_.lerFilhoFichaDeclaracao(definicao_.elementoFicha, definicao_.elementoRecipiente,
                                                           [&lerItem](const ElementoTextoXML& recipiente) {
                                                               for (const ElementoTextoXML& e : recipiente.filhos())
                                                                   lerItem(e);
                                                           });
                if (lidos) {
                    reordenar();
                    return;
                }
            }
            repositorio_.lerFichaDeclaracao(definicao_.elementoFicha, definicao_.colocadoApos, [this](const QDomElement& ficha) {
                const QDomElement origem = definicao_.elementoRecipiente.isEmpty()
                    ? ficha
                    : DocumentoXML::filho(ficha, definicao_.elementoRecipiente);
                for (QDomElement e = origem.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                    if (DocumentoXML::nomeLocal(e) == definicao_.elementoItem)
                        mestre_.push_back(Fabrica::ler(e, *repositorio_.getIdDeclaracaoAtual()));
                }
            });
            reordenar();
        } catch (const ERepositorioXMLError&) {
            liberarCache();
            throw;
        } catch (...) {
            liberarCache();
            throw ERepositorioXMLError(definicao_.erroCarregando);
        }
    }

    // Emptied and unmarked: after a failure, or with the declaration gone.
    void liberarCache()
    {
        esvaziarCache();
        repositorio_.setDonoCache(nullptr, definicao_.codigoCache);
    }

    void garantirCache(const IdDeclaracao& id, const QString& mensagem)
    {
        CacheRepositorioXML::garantir(
            repositorio_, definicao_.codigoCache, id, mensagem, [this] { preencherCache(); },
            [this] { liberarCache(); });
    }

    void aplicarOrdem(int ordem)
    {
        if (ordem == kOrdemAtual || (ordem == kOrdemInclusao && ordem_ == kOrdemInclusao))
            return;
        ordem_ = ordem;
        reordenar();
    }

    // The view follows the master list, sorted when the order asks for it.
    void reordenar()
    {
        visao_.clear();
        for (const auto& item : mestre_)
            visao_.append(item.get());
        if (ordem_ != kOrdemCodigo)
            return;
        std::stable_sort(visao_.begin(), visao_.end(), [](const Item* a, const Item* b) {
            return Fabrica::codigo(*a).trimmed().toInt() < Fabrica::codigo(*b).trimmed().toInt();
        });
    }

    IRepositorioVAXOXML& repositorio_;
    DefinicaoFichaXML definicao_;
    std::vector<std::unique_ptr<Item>> mestre_;
    QList<Item*> visao_;
    std::shared_ptr<Colecao> colecao_;
    int ordem_ = kOrdemInclusao;
    bool modificado_ = false;
    InscricaoCacheXML inscricao_{repositorio_, [this] { liberarCache(); }};
};
