#pragma once

#include "CacheRepositorioXML.h"
#include "EscritorXML.h"
#include "FabricaAtividadeRural.h"
#include "IRepositorioVAXOXML.h"

#include "core/Excecao.h"
#include "model/LadoAR.h"

// The cache of one fixed record of one rural side (the five species, the
// twelve Brazil months, the result record) over the declaration document,
// marked under its own code. It keeps no modified flag and writes only when
// asked. The object handed out stays the same for the repository's life:
// reloading, or a failed load, changes its values, never its address.
//
// The factory gives kElemento (the child of the side's container),
// ler(element, lado), lerTexto(element, lado) (the same from the ficha's
// text), escrever(object, doc, ns), escreverTexto(object) (the same without
// a tree) and novo(lado).
template <typename Objeto, typename Fabrica>
class RepositorioFixoARXML {
public:
    struct Mensagens {
        QString erroCarregando; // empty: loading fails with erroRecuperando
        QString erroRecuperando;
        QString erroSalvando;
        QString salvarAntes;
    };

    RepositorioFixoARXML(IRepositorioVAXOXML& repositorio, int lado, int codigoCache, Mensagens mensagens)
        : repositorio_(repositorio), lado_(LadoAR::indice(lado)), codigoCache_(codigoCache),
          mensagens_(std::move(mensagens)), objeto_(Fabrica::novo(lado_))
    {
    }

    int codigoCache() const { return codigoCache_; }

    Objeto& recuperar(const IdDeclaracao& id)
    {
        CacheRepositorioXML::garantir(
            repositorio_, codigoCache_, id, mensagens_.erroRecuperando, [this] { carregarCache(); },
            [this] { liberarCache(); });
        return objeto_;
    }

    void salvar(const IdDeclaracao& id)
    {
        if (!CacheRepositorioXML::de(repositorio_, codigoCache_, id))
            throw ERepositorioXMLError(mensagens_.salvarAntes);
        try {
            // Straight into the side's text when the store can: a side with
            // many items is not built as a tree to change one record.
            const QString texto = EscritorXML::texto(Fabrica::escreverTexto(objeto_));
            if (!repositorio_.substituirFilhoFichaDeclaracao(FabricaAtividadeRural::nomeLado(lado_), Fabrica::kElemento,
                                                             texto)) {
                QDomDocument& documento = repositorio_.getDocDeclaracaoParaFicha(FabricaAtividadeRural::nomeLado(lado_));
                const QString& ns = repositorio_.getNamespace();
                FabricaAtividadeRural::substituirFilho(documento, ns, lado_, Fabrica::escrever(objeto_, documento, ns));
            }
            repositorio_.salvarArquivoDeclaracao();
        } catch (const ERepositorioXMLError&) {
            throw;
        } catch (...) {
            throw ERepositorioXMLError(mensagens_.erroSalvando);
        }
    }

    bool carregar(const IdDeclaracao& id)
    {
        try {
            repositorio_.abrirDeclaracao(id);
            return true;
        } catch (...) {
            return false;
        }
    }

private:
    void carregarCache()
    {
        try {
            repositorio_.setDonoCache(repositorio_.getIdDeclaracaoAtual(), codigoCache_);
            FabricaAtividadeRural::lerFilho(
                repositorio_, lado_, Fabrica::kElemento,
                [this](const QDomElement& elemento) { objeto_ = Fabrica::ler(elemento, lado_); },
                [this](const ElementoTextoXML& elemento) { objeto_ = Fabrica::lerTexto(elemento, lado_); });
        } catch (const ERepositorioXMLError&) {
            liberarCache();
            throw;
        } catch (...) {
            liberarCache();
            throw ERepositorioXMLError(mensagens_.erroCarregando.isEmpty() ? mensagens_.erroRecuperando
                                                                           : mensagens_.erroCarregando);
        }
    }

    void liberarCache()
    {
        objeto_ = Fabrica::novo(lado_);
        repositorio_.setDonoCache(nullptr, codigoCache_);
    }

    IRepositorioVAXOXML& repositorio_;
    int lado_;
    int codigoCache_;
    Mensagens mensagens_;
    Objeto objeto_;
};
