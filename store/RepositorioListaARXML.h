#pragma once

#include "CacheRepositorioXML.h"
#include "DefinicaoListaARXML.h"
#include "EscritorXML.h"
#include "FabricaAtividadeRural.h"
#include "IRepositorioVAXOXML.h"
#include "InscricaoCacheXML.h"

#include "core/Excecao.h"
#include "core/LogVaxo.h"
#include "model/IRepositorioListaAR.h"
#include "model/LadoAR.h"

#include <QList>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

// The repository of a rural list ficha over the declaration document. It
// keeps the items of the sides it serves (both, or the abroad side only)
// for the open declaration in one cache marked with its code; each side has
// its list of all items, in document order, and the view handed out, in the
// order chosen (the same for both sides). Including appends the item's
// element to the side's list element at once; saving rewrites that element
// from the side's items, leaving out the empty ones, and writes the file.
//
// Each side keeps its own modified flag, so a repository destroyed with
// changes not yet saved saves every side that has them, for the open
// declaration; a destructor never throws, a failure there goes to the log.
//
// The list factory gives kElemento, ler(lista, lado), lerTexto(lista, lado)
// (the same from the ficha's text), escrever(itens, doc, ns) and
// FabricaItem (kElemento, escrever, codigo, marcarLado).
template <typename Item, typename Colecao, typename FabricaColecao>
class RepositorioListaARXML : public IRepositorioListaAR<Item, Colecao> {
    using FabricaItem = typename FabricaColecao::FabricaItem;

public:
    RepositorioListaARXML(IRepositorioVAXOXML& repositorio, DefinicaoListaARXML definicao)
        : repositorio_(repositorio), definicao_(std::move(definicao))
    {
        for (int lado = 0; lado < LadoAR::kQuantidade; ++lado)
            colecao_[lado] = std::make_shared<Colecao>(visao_[lado]);
    }

    ~RepositorioListaARXML() override { salvarPendentes(); }

    std::shared_ptr<Colecao> recuperar(const IdDeclaracao& id, int lado, int ordem) override
    {
        lado = verificarLado(lado);
        if (!repositorio_.isDeclaracaoAtual(id)) {
            // Another declaration is coming: what was changed in the open
            // one is written before its items go.
            salvarPendentes();
            esvaziarCache();
        }
        garantirCache(id, definicao_.erroRecuperando[lado]);
        aplicarOrdem(ordem);
        return colecao_[lado];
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

    Item* incluir(const IdDeclaracao& id, std::unique_ptr<Item> item, int lado) override
    {
        lado = verificarLado(lado);
        garantirCache(id, definicao_.erroRecuperando[lado]);
        try {
            FabricaItem::marcarLado(*item, lado);
            // Straight into the side's text when the store can, so that a
            // side with many items is not built as a tree to take one more.
            const QString texto = EscritorXML::texto(FabricaItem::escreverTexto(*item));
            if (!repositorio_.acrescentarFichaDeclaracao(FabricaAtividadeRural::nomeLado(lado), FabricaColecao::kElemento,
                                                         texto)) {
                QDomDocument& documento = repositorio_.getDocDeclaracaoParaFicha(FabricaAtividadeRural::nomeLado(lado));
                const QString& ns = repositorio_.getNamespace();
                FabricaAtividadeRural::obterFilho(documento, ns, lado, FabricaColecao::kElemento)
                    .appendChild(FabricaItem::escrever(*item, documento, ns));
            }
        } catch (const ERepositorioXMLError&) {
            throw;
        } catch (...) {
            throw ERepositorioXMLError(definicao_.erroIncluindo[lado]);
        }
        Item* incluido = item.get();
        mestre_[lado].push_back(std::move(item));
        // In the order of inclusion the view only grows at its end: building
        // it again for every item would make including n items quadratic.
        if (ordem_ == kOrdemCodigo)
            reordenar();
        else
            visao_[lado].append(incluido);
        modificado_[lado] = true;
        return incluido;
    }

    void excluir(const IdDeclaracao& id, Item* item, int lado) override
    {
        lado = verificarLado(lado);
        if (!cacheDe(id))
            throw ERepositorioXMLError(definicao_.excluirAntes[lado]);
        visao_[lado].removeOne(item);
        std::erase_if(mestre_[lado], [item](const auto& i) { return i.get() == item; });
        modificado_[lado] = true;
    }

    void salvar(const IdDeclaracao& id, int lado) override
    {
        lado = verificarLado(lado);
        if (!cacheDe(id))
            throw ERepositorioXMLError(definicao_.salvarAntes[lado]);
        try {
            const QString texto = EscritorXML::texto(FabricaColecao::escreverTexto(mestre_[lado]));
            if (!repositorio_.substituirFilhoFichaDeclaracao(FabricaAtividadeRural::nomeLado(lado),
                                                             FabricaColecao::kElemento, texto)) {
                QDomDocument& documento = repositorio_.getDocDeclaracaoParaFicha(FabricaAtividadeRural::nomeLado(lado));
                const QString& ns = repositorio_.getNamespace();
                FabricaAtividadeRural::substituirFilho(documento, ns, lado,
                                                       FabricaColecao::escrever(mestre_[lado], documento, ns));
            }
            repositorio_.salvarArquivoDeclaracao();
        } catch (const ERepositorioXMLError&) {
            throw;
        } catch (...) {
            throw ERepositorioXMLError(definicao_.erroSalvando[lado]);
        }
        modificado_[lado] = false;
    }

    bool atualizar(const IdDeclaracao& id, int lado) override
    {
        lado = verificarLado(lado);
        if (!cacheDe(id))
            throw ERepositorioXMLError(definicao_.atualizarAntes[lado]);
        modificado_[lado] = true;
        return true;
    }

    void ordenar(const IdDeclaracao& id, int lado, int ordem) override
    {
        lado = verificarLado(lado);
        garantirCache(id, definicao_.erroOrdenando[lado]);
        aplicarOrdem(ordem);
    }

    // The side's items in document order.
    const std::vector<std::unique_ptr<Item>>& itensMestre(int lado) const { return mestre_[LadoAR::indice(lado)]; }
    bool isModificado(int lado) const { return modificado_[LadoAR::indice(lado)]; }

private:
    // Saves every side changed and not saved, for the open declaration;
    // never throws (a failure goes to the log).
    void salvarPendentes() noexcept
    {
        for (const int lado : definicao_.lados) {
            if (!modificado_[lado])
                continue;
            try {
                if (const IdDeclaracao* atual = repositorio_.getIdDeclaracaoAtual())
                    salvar(*atual, lado);
            } catch (const std::exception& e) {
                LogVaxo::gravar(QString::fromUtf8(e.what()));
            } catch (...) {
                LogVaxo::gravar(definicao_.erroSalvando[lado]);
            }
        }
    }

    // A side this repository does not serve is a caller's mistake.
    int verificarLado(int lado) const
    {
        LadoAR::indice(lado);
        if (std::find(definicao_.lados.begin(), definicao_.lados.end(), lado) == definicao_.lados.end())
            throw EChamadaInvalida(QStringLiteral("Lado da atividade rural inválido: %1").arg(lado));
        return lado;
    }

    bool cacheDe(const IdDeclaracao& id) const
    {
        return CacheRepositorioXML::de(repositorio_, definicao_.codigoCache, id);
    }

    // The items and the room they took.
    void esvaziarCache()
    {
        for (int lado = 0; lado < LadoAR::kQuantidade; ++lado) {
            visao_[lado] = QList<Item*>();
            mestre_[lado] = std::vector<std::unique_ptr<Item>>();
            modificado_[lado] = false;
        }
    }

    // Emptied and unmarked: after a failure, or with the declaration gone.
    void liberarCache()
    {
        esvaziarCache();
        repositorio_.setDonoCache(nullptr, definicao_.codigoCache);
    }

    // Both sides at once, Brazil first.
    void preencherCache()
    {
        int lendo = definicao_.lados.front();
        try {
            repositorio_.setDonoCache(repositorio_.getIdDeclaracaoAtual(), definicao_.codigoCache);
            std::array<std::vector<std::unique_ptr<Item>>, LadoAR::kQuantidade> lidos;
            for (const int lado : definicao_.lados) {
                lendo = lado;
                FabricaAtividadeRural::lerFilho(
                    repositorio_, lado, FabricaColecao::kElemento,
                    [&lidos, lado](const QDomElement& elemento) { lidos[lado] = FabricaColecao::ler(elemento, lado); },
                    [&lidos, lado](const ElementoTextoXML& elemento) {
                        lidos[lado] = FabricaColecao::lerTexto(elemento, lado);
                    });
            }
            esvaziarCache();
            for (const int lado : definicao_.lados)
                mestre_[lado] = std::move(lidos[lado]);
            reordenar();
        } catch (const ERepositorioXMLError&) {
            liberarCache();
            throw;
        } catch (...) {
            liberarCache();
            throw ERepositorioXMLError(definicao_.erroCarregando[lendo]);
        }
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

    // Each side's view follows its list, sorted when the order asks for it;
    // equal codes keep their document order.
    void reordenar()
    {
        for (int lado = 0; lado < LadoAR::kQuantidade; ++lado) {
            QList<Item*>& visao = visao_[lado];
            visao.clear();
            for (const auto& item : mestre_[lado])
                visao.append(item.get());
            if (ordem_ == kOrdemCodigo)
                std::stable_sort(visao.begin(), visao.end(), [](const Item* a, const Item* b) {
                    return FabricaItem::codigo(*a).trimmed().toInt() < FabricaItem::codigo(*b).trimmed().toInt();
                });
        }
    }

    IRepositorioVAXOXML& repositorio_;
    DefinicaoListaARXML definicao_;
    std::array<std::vector<std::unique_ptr<Item>>, LadoAR::kQuantidade> mestre_;
    std::array<QList<Item*>, LadoAR::kQuantidade> visao_;
    std::array<std::shared_ptr<Colecao>, LadoAR::kQuantidade> colecao_;
    std::array<bool, LadoAR::kQuantidade> modificado_{};
    int ordem_ = kOrdemInclusao;
    InscricaoCacheXML inscricao_{repositorio_, [this] { liberarCache(); }};
};
