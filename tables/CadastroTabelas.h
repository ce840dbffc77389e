#pragma once

#include "IRepositorioTabelas.h"
#include "IndiceCodigosTabela.h"

#include <map>
#include <memory>
#include <mutex>

// The one register through which the program reaches the reference tables
// and asks whether a code is in a table. The application creates it once with
// the file repository; everyone else finds it with getInstancia. It lives
// while someone holds it.
class CadastroTabelas {
public:
    // The instance, created now, or the existing one re-initialised with the
    // repository given. Either way checksum errors are reported from here on.
    static std::shared_ptr<CadastroTabelas> criar(std::shared_ptr<IRepositorioTabelas> repositorio);
    // Raises ECadastroTabelas when no instance exists.
    static CadastroTabelas& getInstancia();

    ~CadastroTabelas();
    CadastroTabelas(const CadastroTabelas&) = delete;
    CadastroTabelas& operator=(const CadastroTabelas&) = delete;

    std::shared_ptr<IIteratorTabela> recuperarNaturezaOcupacao();
    std::shared_ptr<IIteratorTabela> recuperarOcupacaoPrincipal();
    std::shared_ptr<IIteratorRepresentacao> recuperarRepresentacoes();
    std::shared_ptr<IIteratorTabela> recuperarUFs();
    std::shared_ptr<IIteratorTabela> recuperarPaises();
    std::shared_ptr<IIteratorTabela> recuperarDependencias();
    std::shared_ptr<IIteratorTabela> recuperarTipoBens();
    std::shared_ptr<IIteratorTabela> recuperarTipoBensAR();
    std::shared_ptr<IIteratorTabela> recuperarTipoDivida();
    std::shared_ptr<IIteratorTabela> recuperarTipoPagamentos();
    std::shared_ptr<IIteratorTabela> recuperarTipoAtividadesRurais();
    std::shared_ptr<IIteratorTabela> recuperarCondicoesExploracao();
    std::shared_ptr<IIteratorTabela> recuperarBancos();

    // Each raises ElementoTabelaInvalidoException unless a row has exactly the
    // element's code: same case, no trimming. validarElemento and
    // validarRepresentacao search from the iterator's position onward and
    // leave it past the row found; validarOcupacaoPrincipal searches the
    // occupations of every group (group codes never match).
    void validarElemento(const ElementoTabela& elemento, IIteratorTabela& iterator) const;
    void validarOcupacaoPrincipal(const ElementoTabela& elemento) const;
    void validarRepresentacao(const Representacao& representacao, IIteratorRepresentacao& iterator) const;

private:
    explicit CadastroTabelas(std::shared_ptr<IRepositorioTabelas> repositorio);
    void inicializar(std::shared_ptr<IRepositorioTabelas> repositorio);
    // The index of the list's codes, made the first time it is asked for.
    int primeiraPosicao(const std::shared_ptr<const ListaElementosTabela>& lista, const QString& codigo) const;

    std::shared_ptr<IRepositorioTabelas> repositorio_;
    mutable std::mutex mutexIndices_;
    mutable std::map<const ListaElementosTabela*, IndiceCodigosTabela> indices_;
};
