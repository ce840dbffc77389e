#include "JanelaTeste.h"
#include "RegistroTestes.h"

#include "model/Bem.h"
#include "model/CadastroAtividadeRural.h"
#include "model/Dependente.h"
#include "model/Divida.h"
#include "model/ColecaoRendaVariavel.h"
#include "model/Pagamento.h"
#include "model/Pendencia.h"
#include "model/RendPJ.h"

#include <QApplication>

namespace {

const QString kCpf = QStringLiteral("11144477735");

} // namespace

// Every pending item a declaration can show leads to a control of its ficha:
// the walk covers whatever the checks produce for a blank declaration of each
// model with one empty item in each list ficha and every variable-income
// value too long, so a check that gains a field text no frame knows fails
// here.
class TestPendenciasFichas : public QObject {
    Q_OBJECT

private slots:
    void every_pending_item_focuses_a_control_of_its_ficha_data()
    {
        QTest::addColumn<bool>("completa");
        QTest::newRow("completa") << true;
        QTest::newRow("simplificada") << false;
    }

    void every_pending_item_focuses_a_control_of_its_ficha()
    {
        QFETCH(bool, completa);
        JanelaTeste t;
        RespondedorModal avisos; // closes the notices some fichas show on opening
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), completa);
        t.fachada->incluirBem(*id, std::make_unique<Bem>());
        t.fachada->incluirDivida(*id, std::make_unique<Divida>());
        t.fachada->incluirRendPJ(*id, std::make_unique<RendPJ>(), false);
        t.fachada->incluirRendPJ(*id, std::make_unique<RendPJ>(), true);
        // The rural fichas of both sides: an empty property, asset and debt,
        // and a country abroad.
        CadastroAtividadeRural& rural = t.fachada->atividadeRural();
        for (const int lado : {LadoAR::kBrasil, LadoAR::kExterior}) {
            rural.identificacao().incluir(*id, std::make_unique<IdentificacaoAR>(), lado);
            rural.identificacao().salvar(*id, lado);
            rural.bens().incluir(*id, std::make_unique<BemAR>(), lado);
            rural.bens().salvar(*id, lado);
            rural.dividas().incluir(*id, std::make_unique<DividaAR>(), lado);
            rural.dividas().salvar(*id, lado);
        }
        rural.receitasDespesasExterior().incluir(*id, std::make_unique<ReceitaDespesaExteriorAR>());
        rural.receitasDespesasExterior().salvar(*id);
        if (completa) {
            t.fachada->incluirDependente(*id, std::make_unique<Dependente>());
            t.fachada->incluirPagamento(*id, std::make_unique<Pagamento>(kCpf));
        }
        // Every variable-income value too long for its field, January's
        // carried-in ones too, so that each of its field texts is walked.
        RendaVariavel& janeiro = *t.fachada->recuperarRendaVariavel(*id).getMes(1);
        const double longo = 1e12;
        for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado) {
            janeiro.getGCComuns().setValor(mercado, longo);
            janeiro.getGCDayTrade().setValor(mercado, -longo);
        }
        janeiro.setIRFonteDayTradeMes(longo);
        janeiro.setImpostoPago(longo);
        janeiro.setResultNegAteMesAnteriorOpComuns(longo);
        janeiro.setResultNegAteMesAnteriorOpDayTrade(longo);
        janeiro.setIRFonteDayTradeAnteriorJaneiro(longo);
        t.fachada->salvarRendaVariavel(*id);
        t.janela->abrirDeclaracao(id);
        const ListaPendencias pendencias = t.fachada->verificarPendencias(*id);
        QVERIFY(pendencias.size() > 10);

        QStringList falhas;
        for (const Pendencia& p : pendencias) {
            const QString nome = p.getFicha() + QStringLiteral(" / ") + p.getCampo();
            t.mensagens->limpar();
            try {
                t.janela->mostrarCampo(id, p);
            } catch (const std::exception& e) {
                falhas << nome + QStringLiteral(": ") + QString::fromUtf8(e.what());
                continue;
            }
            QApplication::processEvents();
            TFrameGenerico* frame = t.janela->frameAtual();
            if (!frame || qstrcmp(frame->metaObject()->className(), "TfmFichaProvisoria") == 0) {
                falhas << nome + QStringLiteral(": sem tela de ficha");
                continue;
            }
            for (const auto& m : t.mensagens->mensagens()) {
                if (m.texto.startsWith(TFrameGenerico::kCampoNaoTratado))
                    falhas << nome + QStringLiteral(": ") + m.texto;
            }
            if (!frame->focusWidget() || frame->focusWidget() == frame)
                falhas << nome + QStringLiteral(": nenhum controle recebeu o foco");
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }
};

VAXO_REGISTRAR_TESTE(TestPendenciasFichas)
#include "TestPendenciasFichas.moc"
