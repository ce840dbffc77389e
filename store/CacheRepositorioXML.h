#pragma once

#include "core/Excecao.h"
#include "IRepositorioVAXOXML.h"

// How a repository's cache follows the declaration asked for. The store
// marks each cache, under the repository's code, with the declaration whose
// objects it holds; opening another declaration makes every cache stale.
class CacheRepositorioXML {
public:
    // The cache holds this declaration's objects and it is the open one.
    static bool de(const IRepositorioVAXOXML& repositorio, int codigo, const IdDeclaracao& id)
    {
        return repositorio.isDeclaracaoAtual(id) && repositorio.getDonoCache(codigo) == id.getIdDeclaracao();
    }

    // Opens the declaration when it is not the open one and loads the cache
    // when it holds another declaration or none. On a failure the cache is
    // released (liberar also clears the mark) and the store's own message
    // is kept, for it tells the user more (a damaged file, with line and
    // column); any other failure is reported with the message given.
    template <typename Carregar, typename Liberar>
    static void garantir(IRepositorioVAXOXML& repositorio, int codigo, const IdDeclaracao& id,
                         const QString& mensagem, Carregar carregar, Liberar liberar)
    {
        try {
            if (!repositorio.isDeclaracaoAtual(id)) {
                repositorio.abrirDeclaracao(id);
                carregar();
            } else if (repositorio.getDonoCache(codigo) != id.getIdDeclaracao()) {
                carregar();
            }
        } catch (const ERepositorioXMLError&) {
            liberar();
            throw;
        } catch (...) {
            liberar();
            throw ERepositorioXMLError(mensagem);
        }
    }
};
