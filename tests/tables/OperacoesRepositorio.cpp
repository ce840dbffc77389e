/*
 * Maps table names to member-function pointers of IRepositorioTabelas, held in two static hashes
 * that are built on first use, so a test can call a read or save operation from a string.
 * recuperar and salvar look the name up and stop the whole test process with qFatal when it is
 * unknown. conteudo turns any table into rows of text. It handles "Representacoes" on its own path
 * because that table's iterator yields Representacao rows, not ElementoTabela.
 */
#include "OperacoesRepositorio.h"

#include "tables/ElementoTabelaComposite.h"

#include <QHash>

namespace {

using Recuperar = std::shared_ptr<IIteratorTabela> (IRepositorioTabelas::*)();
using Salvar = void (IRepositorioTabelas::*)();

// Twelve read operations, all returning IIteratorTabela; "Representacoes" is absent because its
// operation returns a different iterator type.
const QHash<QString, Recuperar>& operacoesRecuperar()
{
    static const QHash<QString, Recuperar> mapa = {
        {QStringLiteral("NaturezaOcupacao"), &IRepositorioTabelas::recuperarNaturezaOcupacao},
        {QStringLiteral("OcupacaoPrincipal"), &IRepositorioTabelas::recuperarOcupacaoPrincipal},
        {QStringLiteral("UFs"), &IRepositorioTabelas::recuperarUFs},
        {QStringLiteral("Paises"), &IRepositorioTabelas::recuperarPaises},
        {QStringLiteral("Dependencias"), &IRepositorioTabelas::recuperarDependencias},
        {QStringLiteral("TipoBens"), &IRepositorioTabelas::recuperarTipoBens},
        {QStringLiteral("TipoBensAR"), &IRepositorioTabelas::recuperarTipoBensAR},
        {QStringLiteral("TipoDivida"), &IRepositorioTabelas::recuperarTipoDivida},
        {QStringLiteral("TipoPagamentos"), &IRepositorioTabelas::recuperarTipoPagamentos},
        {QStringLiteral("TipoAtividadesRurais"), &IRepositorioTabelas::recuperarTipoAtividadesRurais},
        {QStringLiteral("CondicoesExploracao"), &IRepositorioTabelas::recuperarCondicoesExploracao},
        {QStringLiteral("Bancos"), &IRepositorioTabelas::recuperarBancos},
    };
    return mapa;
}

// Seven save operations, including "Representacoes", since every save shares the same void
// signature.
const QHash<QString, Salvar>& operacoesSalvar()
{
    static const QHash<QString, Salvar> mapa = {
        {QStringLiteral("UFs"), &IRepositorioTabelas::salvarUFs},
        {QStringLiteral("NaturezaOcupacao"), &IRepositorioTabelas::salvarNaturezaOcupacao},
        {QStringLiteral("Representacoes"), &IRepositorioTabelas::salvarRepresentacoes},
        {QStringLiteral("OcupacaoPrincipal"), &IRepositorioTabelas::salvarOcupacaoPrincipal},
        {QStringLiteral("Dependencias"), &IRepositorioTabelas::salvarDependencias},
        {QStringLiteral("TipoBens"), &IRepositorioTabelas::salvarTipoBens},
        {QStringLiteral("TipoDivida"), &IRepositorioTabelas::salvarTipoDivida},
    };
    return mapa;
}

} // namespace

std::shared_ptr<IIteratorTabela> OperacoesRepositorio::recuperar(IRepositorioTabelas& repositorio,
                                                                 const QString& tabela)
{
    // QHash::value gives a null member pointer for an unknown name, which the check below catches.
    const Recuperar operacao = operacoesRecuperar().value(tabela);
    if (!operacao)
        qFatal("no recuperar operation for %s", qPrintable(tabela));
    // Calls the chosen member on the given repository object, so virtual overrides such as a fake
    // repository's are the ones run.
    return (repositorio.*operacao)();
}

void OperacoesRepositorio::salvar(IRepositorioTabelas& repositorio, const QString& tabela)
{
    const Salvar operacao = operacoesSalvar().value(tabela);
    if (!operacao)
        qFatal("no salvar operation for %s", qPrintable(tabela));
    (repositorio.*operacao)();
}

QList<QStringList> OperacoesRepositorio::conteudo(IRepositorioTabelas& repositorio, const QString& tabela)
{
    QList<QStringList> linhas;
    // Representations are read through their own iterator and give four columns: code, city,
    // country and representation.
    if (tabela == QStringLiteral("Representacoes")) {
        const auto it = repositorio.recuperarRepresentacoes();
        while (it->temProximo()) {
            const Representacao* r = it->proximo();
            linhas.append({r->getCodigo(), r->getCidade(), r->getPais(), r->getRepresentacao()});
        }
        return linhas;
    }
    const auto it = recuperar(repositorio, tabela);
    while (it->temProximo()) {
        const ElementoTabela* e = it->proximo();
        QStringList linha{e->getCodigo(), e->getDescricao()};
        // A plain element fails the dynamic_cast and keeps just its code and description. A group
        // adds the code and description of each child, read straight from the child list so that
        // the group's shared child cursor does not move.
        if (const auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(e)) {
            for (const auto& filho : *grupo->getSubElementos()->getLista())
                linha << filho->getCodigo() << filho->getDescricao();
        }
        linhas.append(linha);
    }
    return linhas;
}
