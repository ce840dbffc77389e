/*
 * Holds one shared table register, alive only while some holder keeps a shared_ptr to it, and
 * passes each table request to its repository. criar builds the instance, or, when one is still
 * alive, points it at the new repository. Validation checks a code against a table:
 * validarElemento uses a per-list index cached under a mutex or walks the cursor,
 * validarOcupacaoPrincipal scans the children of the groups, and validarRepresentacao walks its
 * cursor. Each one throws ElementoTabelaInvalidoException when the code is absent.
 */
#include "CadastroTabelas.h"

#include "ElementoTabelaComposite.h"
#include "ElementoTabelaInvalidoException.h"

#include "core/EInvalido.h"
#include "core/FmtMsgErr.h"

namespace {

// Not an owner: the instance belongs to those who hold it.
std::weak_ptr<CadastroTabelas>& instancia()
{
    static std::weak_ptr<CadastroTabelas> atual;
    return atual;
}

} // namespace

std::shared_ptr<CadastroTabelas> CadastroTabelas::criar(std::shared_ptr<IRepositorioTabelas> repositorio)
{
    // A null repository is refused before any instance is made or changed, since every request
    // dereferences repositorio_.
    if (!repositorio)
        throw EChamadaInvalida(FmtMsgErr(QStringLiteral("Chamada de método ínvalido em repositório (%s)"),
                                         {QStringLiteral("CadastroTabelas sem repositório")}));
    // A live instance is reused and only its repository swapped, so references handed out by
    // getInstancia stay valid. Once every holder lets go, the weak pointer expires and the next
    // call builds a new instance.
    if (std::shared_ptr<CadastroTabelas> existente = instancia().lock()) {
        existente->inicializar(std::move(repositorio));
        return existente;
    }
    std::shared_ptr<CadastroTabelas> nova(new CadastroTabelas(std::move(repositorio)));
    instancia() = nova;
    return nova;
}

CadastroTabelas& CadastroTabelas::getInstancia()
{
    const std::shared_ptr<CadastroTabelas> atual = instancia().lock();
    if (!atual)
        throw ECadastroTabelas(QStringLiteral("Singleton do Cadastro de Tabelas não configurado."));
    // Alive as long as its holders are; the caller borrows it from them.
    return *atual;
}

CadastroTabelas::CadastroTabelas(std::shared_ptr<IRepositorioTabelas> repositorio)
{
    inicializar(std::move(repositorio));
}

CadastroTabelas::~CadastroTabelas() = default;

void CadastroTabelas::inicializar(std::shared_ptr<IRepositorioTabelas> repositorio)
{
    repositorio_ = std::move(repositorio);
    // Every repository set here, for a new instance or a reused one, gets checksum checking turned
    // on.
    repositorio_->setIgnorarChecksum(false);
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarNaturezaOcupacao()
{
    return repositorio_->recuperarNaturezaOcupacao();
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarOcupacaoPrincipal()
{
    return repositorio_->recuperarOcupacaoPrincipal();
}

std::shared_ptr<IIteratorRepresentacao> CadastroTabelas::recuperarRepresentacoes()
{
    return repositorio_->recuperarRepresentacoes();
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarUFs()
{
    return repositorio_->recuperarUFs();
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarPaises()
{
    return repositorio_->recuperarPaises();
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarDependencias()
{
    return repositorio_->recuperarDependencias();
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarTipoBens()
{
    return repositorio_->recuperarTipoBens();
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarTipoBensAR()
{
    return repositorio_->recuperarTipoBensAR();
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarTipoDivida()
{
    return repositorio_->recuperarTipoDivida();
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarTipoPagamentos()
{
    return repositorio_->recuperarTipoPagamentos();
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarTipoAtividadesRurais()
{
    return repositorio_->recuperarTipoAtividadesRurais();
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarCondicoesExploracao()
{
    return repositorio_->recuperarCondicoesExploracao();
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarBancos()
{
    return repositorio_->recuperarBancos();
}

void CadastroTabelas::validarElemento(const ElementoTabela& elemento, IIteratorTabela& iterator) const
{
    // A cursor at the first row, as every request hands one out, is answered
    // by the table's index; one moved on searches from where it stands.
    if (iterator.getPosicao() == 0) {
        const int posicao = primeiraPosicao(iterator.getLista(), elemento.getCodigo());
        if (posicao < 0)
            throw ElementoTabelaInvalidoException();
        // posicao + 1 leaves the cursor just past the matching row; a match at row 4 leaves it at
        // 5.
        iterator.setPosicao(posicao + 1);
        return;
    }
    // Only rows from the cursor onward are checked, so a code that appears only before it is not
    // found. The cursor ends past the match, or at the end.
    while (iterator.temProximo()) {
        const ElementoTabela* linha = iterator.proximo();
        if (linha && linha->getCodigo() == elemento.getCodigo())
            return;
    }
    throw ElementoTabelaInvalidoException();
}

int CadastroTabelas::primeiraPosicao(const std::shared_ptr<const ListaElementosTabela>& lista,
                                     const QString& codigo) const
{
    // Without a list, no code can match.
    if (!lista)
        return -1;
    // The mutex guards the index cache, which these const validators fill in.
    const std::lock_guard<std::mutex> trava(mutexIndices_);
    auto achado = indices_.find(lista.get());
    if (achado == indices_.end())
        achado = indices_.emplace(lista.get(), IndiceCodigosTabela(lista)).first;
    else if (!achado->second.de(lista))
        achado->second = IndiceCodigosTabela(lista);
    // A negative result means the code is absent, as validarElemento reads it.
    return achado->second.primeira(codigo);
}

void CadastroTabelas::validarOcupacaoPrincipal(const ElementoTabela& elemento) const
{
    const std::shared_ptr<IIteratorTabela> grupos = repositorio_->recuperarOcupacaoPrincipal();
    // The children are read through their list, so the cursors that screens
    // share are left where the request put them.
    for (const std::unique_ptr<ElementoTabela>& linha : *grupos->getLista()) {
        // Rows that are not composites have no children and are skipped; only occupation codes
        // inside groups match, never the group codes themselves.
        const auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(linha.get());
        if (!grupo)
            continue;
        for (const std::unique_ptr<ElementoTabela>& ocupacao : *grupo->getSubElementos()->getLista()) {
            if (ocupacao->getCodigo() == elemento.getCodigo())
                return;
        }
    }
    throw ElementoTabelaInvalidoException();
}

void CadastroTabelas::validarRepresentacao(const Representacao& representacao,
                                           IIteratorRepresentacao& iterator) const
{
    // The cursor is consumed: it ends past the match, or at the end when the code is absent, and
    // rows before its starting point are never checked.
    while (iterator.temProximo()) {
        const Representacao* linha = iterator.proximo();
        if (linha && linha->getCodigo() == representacao.getCodigo())
            return;
    }
    throw ElementoTabelaInvalidoException();
}
