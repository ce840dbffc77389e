#pragma once

#include "CadastrosDeclaracao.h"
#include "IIteratorIdDeclaracao.h"
#include "IdDeclaracao.h"

#include <memory>

class Declaracao;

// The declaration register's storage: the list of identities and the
// declarations themselves, as the XML store keeps them.
class IRepositorioDeclaracao {
public:
    virtual ~IRepositorioDeclaracao() = default;

    // Writes the retrieved declaration's general data and identity, and its
    // register entry.
    virtual void salvarDeclaracao(const IdDeclaracao& id) = 0;
    // The three documents exist and open; false on any failure.
    virtual bool existeDeclaracao(const IdDeclaracao& id) = 0;
    // Loads the declaration, or creates its documents when it has none. The
    // store owns the object.
    virtual Declaracao& recuperarDeclaracao(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<IIteratorIdDeclaracao> listarIdDeclaracoes() = 0;
    // None when no declaration has that identifier.
    virtual IdDeclaracaoPtr obterIdDeclaracao(const QString& identificador) = 0;
    virtual void fecharDeclaracao() = 0;
    virtual void excluirDeclaracao(const IdDeclaracao& id) = 0;

    // The registers handed to every declaration object (set once by the factory).
    virtual void setCadastros(const CadastrosDeclaracao& cadastros) = 0;
};
