#pragma once

#include "IIteratorRepresentacao.h"
#include "IIteratorTabela.h"

#include <memory>

// Where the reference tables come from. Each recuperar... loads its table on
// first use and hands out a new cursor at the first row over the cached list.
// The salvar... operations write a cached table back to its file; they are
// maintenance operations that only the repository's own users call.
class IRepositorioTabelas {
public:
    virtual ~IRepositorioTabelas() = default;

    // With the flag set, a table that fails its checksum keeps the rows read
    // and nothing is raised.
    virtual void setIgnorarChecksum(bool ignorar) = 0;
    virtual bool getIgnorarChecksum() const = 0;

    virtual std::shared_ptr<IIteratorTabela> recuperarNaturezaOcupacao() = 0;
    // The occupation groups (ElementoTabelaComposite), each with its
    // occupations as children; every call sets the children's cursors back
    // to the first child.
    virtual std::shared_ptr<IIteratorTabela> recuperarOcupacaoPrincipal() = 0;
    virtual std::shared_ptr<IIteratorRepresentacao> recuperarRepresentacoes() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarUFs() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarPaises() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarDependencias() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoBens() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoBensAR() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoDivida() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoPagamentos() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoAtividadesRurais() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarCondicoesExploracao() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarBancos() = 0;

    virtual void salvarUFs() = 0;
    virtual void salvarNaturezaOcupacao() = 0;
    virtual void salvarRepresentacoes() = 0;
    // Writes the group table, then the occupation table.
    virtual void salvarOcupacaoPrincipal() = 0;
    virtual void salvarDependencias() = 0;
    virtual void salvarTipoBens() = 0;
    virtual void salvarTipoDivida() = 0;
};
