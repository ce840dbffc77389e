#pragma once

#include "AtributosXML.h"
#include "CacheRepositorioXML.h"
#include "DefinicaoFichaXML.h"
#include "DocumentoXML.h"
#include "EscritorXML.h"
#include "IRepositorioVAXOXML.h"

#include "core/Excecao.h"
#include "model/IRepositorioObjeto.h"

#include <memory>

// The repository of a single-object ficha over the declaration document: it
// keeps the object of the open declaration, marked with its identity, and
// rewrites the ficha element on save. A concrete repository gives the
// definition and the factory, a class of static operations:
//   std::unique_ptr<Objeto> ler(const QDomElement&, const IdDeclaracao&);  // lenient
//   std::unique_ptr<Objeto> ler(const ElementoTextoXML&, const IdDeclaracao&);  // optional, the same from the text
//   QDomElement escrever(const Objeto&, QDomDocument&, const QString& ns);
//   std::unique_ptr<Objeto> criar(const IdDeclaracao&);  // what a failed read leaves
template <typename Objeto, typename Fabrica>
class RepositorioObjetoXML : public IRepositorioObjeto<Objeto> {
public:
    RepositorioObjetoXML(IRepositorioVAXOXML& repositorio, DefinicaoFichaXML definicao)
        : repositorio_(repositorio), definicao_(std::move(definicao))
    {
    }

    Objeto& recuperar(const IdDeclaracao& id) override
    {
        if (cacheDe(id) && objeto_)
            return *objeto_;
        try {
            if (!repositorio_.isDeclaracaoAtual(id))
                repositorio_.abrirDeclaracao(id);
            objeto_.reset();
            // A factory that reads the ficha from its text spares the tree.
            bool lido = false;
            if constexpr (requires(const ElementoTextoXML& e) { Fabrica::ler(e, id); })
                lido = repositorio_.lerFichaTextoDeclaracao(definicao_.elementoFicha, [this, &id](const ElementoTextoXML& f) {
                    objeto_ = Fabrica::ler(f, id);
                });
            if (!lido)
                repositorio_.lerFichaDeclaracao(definicao_.elementoFicha, definicao_.colocadoApos,
                                                [this, &id](const QDomElement& ficha) { objeto_ = Fabrica::ler(ficha, id); });
            repositorio_.setDonoCache(repositorio_.getIdDeclaracaoAtual(), definicao_.codigoCache);
        } catch (const ERepositorioXMLError&) {
            falharCache(id);
            throw;
        } catch (...) {
            falharCache(id);
            throw ERepositorioXMLError(definicao_.erroRecuperando);
        }
        return *objeto_;
    }

    void salvar(const IdDeclaracao& id) override
    {
        if (!cacheDe(id) || !objeto_)
            throw ERepositorioXMLError(definicao_.salvarAntes);
        try {
            // The ficha is replaced whole, as text: the old one need not be read.
            QDomDocument rascunho;
            const QDomElement novo = Fabrica::escrever(*objeto_, rascunho, repositorio_.getNamespace());
            repositorio_.substituirFichaDeclaracao(definicao_.elementoFicha, definicao_.colocadoApos,
                                                   EscritorXML::texto(novo));
            repositorio_.salvarArquivoDeclaracao();
        } catch (const ERepositorioXMLError&) {
            throw;
        } catch (...) {
            throw ERepositorioXMLError(definicao_.erroSalvando);
        }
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

protected:
    IRepositorioVAXOXML& repositorio() const { return repositorio_; }
    const DefinicaoFichaXML& definicao() const { return definicao_; }

private:
    bool cacheDe(const IdDeclaracao& id) const
    {
        return CacheRepositorioXML::de(repositorio_, definicao_.codigoCache, id);
    }

    void falharCache(const IdDeclaracao& id)
    {
        objeto_ = Fabrica::criar(id);
        repositorio_.setDonoCache(nullptr, definicao_.codigoCache);
    }

    IRepositorioVAXOXML& repositorio_;
    DefinicaoFichaXML definicao_;
    std::unique_ptr<Objeto> objeto_;
};
