/*
 * Lists the currencies of the declaration's cash foreign-currency sales and, for a chosen
 * currency, builds an identification tab that shows one sale at a time plus an assessment tab with
 * the currency's gain and tax. carregar keeps the collection in itens_, and montarItem looks rows
 * up in it. montarItem sets especie_ and the eight line edits in camposVenda_, and moverVenda
 * fills those edits. The four navigation buttons and moverVenda share venda_ as the current sale.
 */
#include "TfmVarCambialAlienacaoEspecie.h"

#include "PaginaLeitura.h"

#include "core/Formatador.h"
#include "core/Formatos.h"
#include "model/CadastroVariacaoCambial.h"
#include "services/IFachadaVAXO.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

TfmVarCambialAlienacaoEspecie::TfmVarCambialAlienacaoEspecie(QWidget* pai)
    : TfmDemonstrativoImportado(pai, QStringLiteral("Relação de bens, direitos ou aplicações financeiras"),
                                QStringLiteral("acaoImportarMoka"))
{
}

TfmVarCambialAlienacaoEspecie::~TfmVarCambialAlienacaoEspecie() = default;

QList<TfmDemonstrativoImportado::Linha> TfmVarCambialAlienacaoEspecie::carregar(const IdDeclaracao& id)
{
    // especie_ came from the previous collection, and the reassignment below releases that
    // collection; clearing it first keeps moverVenda and the button lambdas from reading through a
    // dangling pointer.
    especie_ = nullptr;
    itens_ = fachada().variacaoCambial().getEspecies(id);
    QList<Linha> linhas;
    // The currencies are numbered by their place in the list.
    int posicao = 0;
    // The first currency is numbered 1, the second 2, and so on, whatever numbers the items carry
    // themselves.
    for (const Especie* item : itens_->itensComo<Especie>())
        linhas << Linha{numeroItem(++posicao), item->getNomeMoeda()};
    return linhas;
}

QString TfmVarCambialAlienacaoEspecie::montarItem(int linha, QTabWidget& abas)
{
    // camposVenda_ is cleared before the null check, so a row that is not an Especie leaves no
    // stale edits for moverVenda, which then returns at its size guard.
    especie_ = dynamic_cast<const Especie*>(itens_->item(linha));
    camposVenda_.clear();
    if (!especie_)
        return QString();

    PaginaLeitura& pagina = *novaAba(abas, QStringLiteral("Identificação"));
    auto* navegador = new QWidget(&pagina);
    auto* botoes = new QHBoxLayout(navegador);
    botoes->setContentsMargins(0, 0, 0, 0);
    // -1 and 1 are steps from the current sale, while -2 and 2 mark the first and the last sale
    // and are resolved in the click handler.
    const struct {
        const char* nome;
        const char* texto;
        const char* dica;
        int passo;
    } kBotoes[] = {{"botaoPrimeiraVenda", "|<", "Primeira alienação", -2},
                   {"botaoVendaAnterior", "<", "Alienação anterior", -1},
                   {"botaoProximaVenda", ">", "Próxima alienação", 1},
                   {"botaoUltimaVenda", ">|", "Última alienação", 2}};
    for (const auto& b : kBotoes) {
        auto* botao = new QToolButton(navegador);
        botao->setObjectName(QString::fromLatin1(b.nome));
        botao->setText(QString::fromLatin1(b.texto));
        botao->setToolTip(QString::fromUtf8(b.dica));
        botao->setAccessibleName(QString::fromUtf8(b.dica));
        // The step is copied because kBotoes is local and gone once montarItem returns, while the
        // lambda runs on later clicks.
        const int passo = b.passo;
        connect(botao, &QToolButton::clicked, this, [this, passo] {
            // With 3 sales and venda_ 1, ">|" moves to ultima 2, "|<" to 0 and ">" to 2. With no
            // sales ultima is -1, and moverVenda still shows the empty sale.
            const int ultima = static_cast<int>(especie_->getColecaoCAE().size()) - 1;
            moverVenda(passo == -2 ? 0 : passo == 2 ? ultima : venda_ + passo);
        });
        botoes->addWidget(botao);
    }
    rotuloVenda_ = new QLabel(navegador);
    rotuloVenda_->setObjectName(QStringLiteral("rotuloVenda"));
    botoes->addWidget(rotuloVenda_);
    botoes->addStretch(1);
    pagina.layout()->addWidget(navegador);

    pagina.grupo(QStringLiteral("Adquirente"));
    // The order in which edits are added here must match the order of textos in moverVenda: name,
    // CPF/CNPJ, date, then five amounts, eight in all.
    camposVenda_ << pagina.texto(QStringLiteral("Nome"), QString()) << pagina.texto(QStringLiteral("CPF/CNPJ"), QString());
    pagina.grupo(QStringLiteral("Dados da Operação"));
    camposVenda_ << pagina.data(QStringLiteral("Data de Alienação"), QDate())
                 << pagina.valor(QStringLiteral("Valor de Alienação (R$)"), 0)
                 << pagina.valor(QStringLiteral("Quant. da moeda alienada"), 0)
                 << pagina.valor(QStringLiteral("Custo médio (R$)"), 0)
                 << pagina.valor(QStringLiteral("Custo total de aquisição (R$)"), 0)
                 << pagina.valor(QStringLiteral("Ganho de capital (R$)"), 0);
    pagina.concluir();
    // Opens on the first sale, or on "Nenhuma alienação" when the currency has none.
    moverVenda(0);

    PaginaLeitura& apuracao = *novaAba(abas, QStringLiteral("Apuração"));
    apuracao.nota(QStringLiteral("Valores em Reais"));
    apuracao.valor(QStringLiteral("Ganho de capital "), especie_->getGanhoCapital());
    apuracao.valor(QStringLiteral("Imposto devido "), especie_->getImposto());
    apuracao.concluir();
    // linha + 1 repeats the numbering carregar gave the row, so the title matches the list.
    return numeroItem(linha + 1) + QStringLiteral(" - ") + especie_->getNomeMoeda();
}

void TfmVarCambialAlienacaoEspecie::moverVenda(int posicao)
{
    // Guards calls made before montarItem has built the eight edits or when no currency is
    // selected.
    if (!especie_ || camposVenda_.size() < 8)
        return;
    const QList<CustoAlienacaoEspecie>& vendas = especie_->getColecaoCAE();
    // Before the first or past the last the sale shown stays.
    if (posicao < 0 || posicao >= vendas.size()) {
        if (!vendas.isEmpty())
            return;
        posicao = 0;
    }
    venda_ = posicao;
    const CustoAlienacaoEspecie venda = vendas.isEmpty() ? CustoAlienacaoEspecie() : vendas[posicao];
    const QStringList textos{venda.getNomeAdquirente(),
                             Formatador::formataNI(venda.getAdquirente()),
                             PaginaLeitura::dataCurta(venda.getDataAlienacao()),
                             PaginaLeitura::dinheiro(venda.getAlienacao()),
                             PaginaLeitura::dinheiro(venda.getQuantidadeAlienada()),
                             PaginaLeitura::dinheiro(venda.getCusto()),
                             PaginaLeitura::dinheiro(venda.getCustoTotal()),
                             PaginaLeitura::dinheiro(venda.getGanhoCapital())};
    for (int i = 0; i < textos.size(); ++i) {
        camposVenda_[i]->setText(textos[i]);
        // Resets the scroll so the start of a long text is visible.
        camposVenda_[i]->setCursorPosition(0);
    }
    // Position 0 of 3 sales reads "Alienação 1 de 3".
    rotuloVenda_->setText(vendas.isEmpty() ? QStringLiteral("Nenhuma alienação")
                                           : QStringLiteral("Alienação %1 de %2").arg(posicao + 1).arg(vendas.size()));
}
