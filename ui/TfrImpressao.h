#pragma once

#include "ImpressoraPrograma.h"

#include "model/IdDeclaracao.h"
#include "services/casos/CasoImprimirPavo.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class TfrListaIdDeclaracoes;

namespace Ui {
class TfrImpressao;
}

// The print window, in one of three modes: the declaration (the choice
// between the whole declaration and its parts, then the parts page), the
// plain slip PAVO and the slip with bar code (the quota page). It opens on
// the declaration open in the main window or, when none is, on the list of
// the register's declarations; several chosen there are printed whole, one
// after the other, without further questions.
//
// Every print goes to the printer (botaoImprimir, through the system's
// print dialog), to a preview (botaoVisualizar) or to a PDF file named in
// the file dialog (botaoPdf). While it prints the window shows
// "Imprimindo..."; a print to the printer or to a file ends with "Fim da
// impressão." and closes the window, a preview leaves it open.
class TfrImpressao : public QDialog {
    Q_OBJECT

public:
    enum class Modo { Declaracao, Pavo, PavoCodigoBarras };

    static constexpr int kContextoDeclaracao = 15513;
    static constexpr int kContextoPavo = 15522;
    static inline const QString kSelecioneImprimir = QStringLiteral("Selecione o que deseja imprimir");

    TfrImpressao(Modo modo, const IdDeclaracaoPtr& aberta, QWidget* pai = nullptr);
    ~TfrImpressao() override;

    // Opens the window for the declaration open (or none) and runs it.
    static void executar(Modo modo, const IdDeclaracaoPtr& aberta, QWidget* pai);

    // Shows the warnings of the opening; false when the window has nothing
    // to print and closes (no slip to print).
    bool iniciar();

    TfrListaIdDeclaracoes* listaFrame() const { return lista_; }

private:
    bool codigoBarras() const { return modo_ == Modo::PavoCodigoBarras; }
    int contextoAjuda() const;
    bool escolherUma(const IdDeclaracaoPtr& id, bool daLista);
    void prepararPartes(bool completa);
    void prepararQuotas();
    void mostrarPagina(QWidget* pagina);

    void aoConfirmarLista(ImpressoraPrograma::Saida saida);
    void aoImprimir(ImpressoraPrograma::Saida saida);
    void imprimirDeclaracao(ImpressoraPrograma::Saida saida, const std::optional<QStringList>& partes);
    void imprimirPavo(ImpressoraPrograma::Saida saida);
    void imprimirVarias(const QList<IdDeclaracaoPtr>& ids, ImpressoraPrograma::Saida saida);
    // Runs the print with the progress page shown; true when something was
    // printed or saved (the window then says so and closes).
    bool executarImpressao(ImpressoraPrograma::Saida saida, const QString& nome,
                           const std::function<void(DestinoImpressao&)>& trabalho);
    void concluir(ImpressoraPrograma::Saida saida, bool impresso);
    void mostrar(const Notificacao& notificacao);

    QList<QCheckBox*> caixasQuadros() const;
    QList<QCheckBox*> caixasQuotas() const;

    std::unique_ptr<Ui::TfrImpressao> ui_;
    Modo modo_;
    IdDeclaracaoPtr aberta_;
    IdDeclaracaoPtr id_;
    TfrListaIdDeclaracoes* lista_ = nullptr;
    QList<QCheckBox*> quadrosCompleta_;
    QList<QCheckBox*> quadrosSimplificada_;
    QList<QCheckBox*> demonstrativos_;
    CasoImprimirPavo::Situacao situacao_;
};
