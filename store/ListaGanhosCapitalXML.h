#pragma once

#include "CacheRepositorioXML.h"
#include "FilhosXML.h"
#include "IRepositorioVAXOXML.h"
#include "InscricaoCacheXML.h"
#include "TextoDemonstrativoXML.h"

#include "core/Excecao.h"
#include "model/ColecaoBemGanhoCapital.h"

#include <QDomElement>
#include <QList>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Where one kind of item of the capital-gains demonstrative lives and what
// its repository says when something fails.
struct DefinicaoListaGanhosCapital {
    QString elementoLista; // "BensImoveis"
    int codigoCache = -1;
    QString erroIncluindo;
    QString erroSalvando;
    QString salvarAntes;  // save before retrieve
    QString excluirAntes; // exclude before retrieve
};

// The cache of one kind of item of the capital-gains demonstrative: the
// items of the open declaration, marked in the store with its identity under
// the kind's code, a cursor over them, and the modified flag. The capital
// gains repository holds one per kind and gives it the list element of the
// document (created in its place when missing). The item factory offers
//   std::unique_ptr<Item> ler(const QDomElement&);
//   std::unique_ptr<Item> ler(const ElementoTextoXML&);
//   QDomElement escrever(const Item&, QDomDocument&, const QString& ns);
template <typename Item, typename Fabrica>
class ListaGanhosCapitalXML {
public:
    using Colecao = ColecaoBemGanhoCapital<Item>;
    using ObterLista = std::function<QDomElement(const QString& nome)>;
    using ColocarLista = std::function<void(const QDomElement& novo)>;

    static inline const QString kElementoItem = QStringLiteral("Bem");
    static inline const QString kErroCarregando = QStringLiteral("Repositório XML - Erro carregando cache local de Ganhos de Capital");
    static inline const QString kErroRecuperando = QStringLiteral("Repositório XML - Erro recuperando cache local de Ganhos de Capital");

    ListaGanhosCapitalXML(IRepositorioVAXOXML& repositorio, DefinicaoListaGanhosCapital definicao, ObterLista obter,
                          ColocarLista colocar)
        : repositorio_(repositorio), definicao_(std::move(definicao)), obterLista_(std::move(obter)),
          colocarLista_(std::move(colocar)), colecao_(std::make_shared<Colecao>(visao_))
    {
    }
    ListaGanhosCapitalXML(const ListaGanhosCapitalXML&) = delete;
    ListaGanhosCapitalXML& operator=(const ListaGanhosCapitalXML&) = delete;

    std::shared_ptr<Colecao> recuperar(const IdDeclaracao& id)
    {
        garantirCache(id);
        return colecao_;
    }

    Item* incluir(const IdDeclaracao& id, std::unique_ptr<Item> item)
    {
        if (!item)
            throw ERepositorioXMLError(definicao_.erroIncluindo);
        garantirCache(id);
        try {
            obterLista_(definicao_.elementoLista)
                .appendChild(Fabrica::escrever(*item, repositorio_.getDocGanhosCapital(), repositorio_.getNamespace()));
        } catch (const ERepositorioXMLError&) {
            throw;
        } catch (...) {
            throw ERepositorioXMLError(definicao_.erroIncluindo);
        }
        Item* incluido = item.get();
        itens_.push_back(std::move(item));
        visao_.append(incluido);
        modificado_ = true;
        return incluido;
    }

    void excluir(const IdDeclaracao& id, Item* item)
    {
        if (!cacheDe(id))
            throw ERepositorioXMLError(definicao_.excluirAntes);
        visao_.removeOne(item);
        const auto achado = std::find_if(itens_.begin(), itens_.end(), [item](const auto& i) { return i.get() == item; });
        if (achado != itens_.end())
            itens_.erase(achado);
        modificado_ = true;
    }

    void salvar(const IdDeclaracao& id)
    {
        if (!cacheDe(id))
            throw ERepositorioXMLError(definicao_.salvarAntes);
        try {
            QDomDocument& documento = repositorio_.getDocGanhosCapital();
            QDomElement novo = documento.createElementNS(repositorio_.getNamespace(), definicao_.elementoLista);
            for (const auto& item : itens_)
                novo.appendChild(Fabrica::escrever(*item, documento, repositorio_.getNamespace()));
            colocarLista_(novo);
            repositorio_.salvarArquivoGanhosCapital();
        } catch (const ERepositorioXMLError&) {
            throw;
        } catch (...) {
            throw ERepositorioXMLError(definicao_.erroSalvando);
        }
        modificado_ = false;
    }

    // The kind's list element with the items given, written as text in the
    // demonstrative being replaced whole.
    void escreverTexto(TextoDemonstrativoXML& texto, const std::vector<std::unique_ptr<Item>>& itens) const
    {
        texto.abrirLista(definicao_.elementoLista);
        for (const auto& item : itens)
            texto.item(Fabrica::escrever(*item, texto.rascunho(), texto.ns()));
        texto.fecharLista();
    }

    // The cache of the open declaration holds these items, as saved.
    void adotar(std::vector<std::unique_ptr<Item>> itens)
    {
        esvaziar();
        repositorio_.setDonoCache(repositorio_.getIdDeclaracaoAtual(), definicao_.codigoCache);
        itens_ = std::move(itens);
        for (const auto& item : itens_)
            visao_.append(item.get());
    }

    // Releases the cached items and clears the cache mark.
    void liberar()
    {
        esvaziar();
        repositorio_.setDonoCache(nullptr, definicao_.codigoCache);
    }

    bool isModificado() const { return modificado_; }

private:
    bool cacheDe(const IdDeclaracao& id) const
    {
        return CacheRepositorioXML::de(repositorio_, definicao_.codigoCache, id);
    }

    void esvaziar()
    {
        visao_.clear();
        itens_.clear();
        modificado_ = false;
    }

    void preencher()
    {
        try {
            repositorio_.setDonoCache(repositorio_.getIdDeclaracaoAtual(), definicao_.codigoCache);
            esvaziar();
            const auto lerItens = [this](const auto& lista) {
                FilhosXML::cadaUm(lista, kElementoItem, [this](const auto& e) {
                    itens_.push_back(Fabrica::ler(e));
                    visao_.append(itens_.back().get());
                });
            };
            // Straight from the file's text while the document waits as it;
            // from the tree, which makes the list when it is missing, otherwise.
            if (!repositorio_.lerFichaTextoGanhosCapital(definicao_.elementoLista, lerItens))
                lerItens(obterLista_(definicao_.elementoLista));
        } catch (const ERepositorioXMLError&) {
            liberar();
            throw;
        } catch (...) {
            liberar();
            throw ERepositorioXMLError(kErroCarregando);
        }
    }

    void garantirCache(const IdDeclaracao& id)
    {
        CacheRepositorioXML::garantir(
            repositorio_, definicao_.codigoCache, id, kErroRecuperando, [this] { preencher(); }, [this] { liberar(); });
    }

    IRepositorioVAXOXML& repositorio_;
    DefinicaoListaGanhosCapital definicao_;
    ObterLista obterLista_;
    ColocarLista colocarLista_;
    std::vector<std::unique_ptr<Item>> itens_;
    QList<Item*> visao_;
    std::shared_ptr<Colecao> colecao_;
    bool modificado_ = false;
    InscricaoCacheXML inscricao_{repositorio_, [this] { liberar(); }};
};
