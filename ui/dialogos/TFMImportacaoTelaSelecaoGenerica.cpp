/*
 * Lets the user walk folders under a root and hands the matching export files to the caller's
 * importer. The recording places from the service fill the combo box, and the first place's folder
 * is the starting root. Choosing a place or another folder resets raiz_, and mostrarPasta rebuilds
 * both lists for pasta_. Moving up through ".." stops at the root. importar runs the importer for
 * each selected file and closes the dialog only when some file reported success.
 */
#include "TFMImportacaoTelaSelecaoGenerica.h"

#include "ui_TFMImportacaoTelaSelecaoGenerica.h"

#include "IDialogosArquivo.h"
#include "JanelaAjuda.h"
#include "dialogos/IUnidadesGravacao.h"

#include "core/TMsgErro.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QScopeGuard>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

namespace {

// Normalises a path with QDir::cleanPath, so "/media/x/" becomes "/media/x" and matches raiz_ when
// compared. If cleaning gives an empty result, the input is returned as given.
QString semBarraFinal(const QString& pasta)
{
    QString limpa = QDir::cleanPath(pasta);
    return limpa.isEmpty() ? pasta : limpa;
}

// A folder must be a directory that can be both read and entered before it is listed.
bool legivel(const QString& pasta)
{
    const QFileInfo info(pasta);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

TFMImportacaoTelaSelecaoGenerica::TFMImportacaoTelaSelecaoGenerica(const Textos& textos, const QString& nomeArquivo,
                                                                   Importador importador, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TFMImportacaoTelaSelecaoGenerica>()), nomeArquivo_(nomeArquivo),
      importador_(std::move(importador))
{
    ui_->setupUi(this);
    setWindowTitle(textos.titulo);
    ui_->rotuloCabecalho->setText(textos.cabecalho);
    ui_->painelVazio->setText(textos.pastaVazia);
    ui_->painelVazio->setAccessibleName(textos.pastaVazia);
    ui_->rotuloPasta->setAccessibleName(QStringLiteral("Pasta"));
    resize(640, 420);

    unidades_ = IUnidadesGravacao::servico().unidades();
    for (qsizetype i = 0; i < unidades_.size(); ++i) {
        const ArquivosEntrega::Unidade& u = unidades_[i];
        ui_->caixaUnidade->addItem(i == 0 ? QStringLiteral("Pasta %1 do programa (%2)").arg(u.rotulo, u.pasta)
                                          : QStringLiteral("%1 (%2)").arg(u.rotulo, u.pasta));
    }

    const QString secao = textos.secaoAjuda;
    connect(ui_->botaoAjuda, &QPushButton::clicked, this, [this, secao] { JanelaAjuda::mostrarSecao(secao, this); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this, secao] { JanelaAjuda::mostrarSecao(secao, this); });
    // This uses activated, which fires only on a user's choice. The setCurrentIndex in
    // escolherUnidade's fallback therefore does not re-enter this handler.
    connect(ui_->caixaUnidade, &QComboBox::activated, this, [this](int indice) { escolherUnidade(indice); });
    connect(ui_->botaoOutraPasta, &QPushButton::clicked, this, [this] { escolherOutraPasta(); });
    connect(ui_->listaPastas, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { entrarNaPasta(item->text()); });
    connect(ui_->listaArquivos, &QListWidget::itemSelectionChanged, this,
            [this] { ui_->botaoImportar->setEnabled(!ui_->listaArquivos->selectedItems().isEmpty()); });
    connect(ui_->listaArquivos, &QListWidget::itemActivated, this, [this] { importar(); });
    connect(ui_->botaoImportar, &QPushButton::clicked, this, [this] { importar(); });
    connect(ui_->botaoFechar, &QPushButton::clicked, this, &QDialog::reject);

    // The program's own place and its top folder first.
    if (!unidades_.isEmpty()) {
        raiz_ = semBarraFinal(unidades_.first().pasta);
        mostrarPasta(raiz_);
    } else {
        // With no places, an empty path is shown: nothing is read and the empty panel appears.
        mostrarPasta(QString());
    }
}

TFMImportacaoTelaSelecaoGenerica::~TFMImportacaoTelaSelecaoGenerica() = default;

void TFMImportacaoTelaSelecaoGenerica::escolherUnidade(int indice)
{
    if (indice < 0 || indice >= unidades_.size())
        return;
    const QString pasta = semBarraFinal(unidades_[indice].pasta);
    if (!legivel(pasta)) {
        // A medium taken out (or never readable): back to the program's place.
        TMsgErro::MsgErro(kErroAcesso, {unidades_[indice].rotulo});
        unidade_ = 0;
        ui_->caixaUnidade->setCurrentIndex(0);
        // The fallback does not check the first place again. If that place is unreadable too,
        // mostrarPasta shows the empty panel.
        raiz_ = semBarraFinal(unidades_.first().pasta);
        mostrarPasta(raiz_);
        return;
    }
    unidade_ = indice;
    raiz_ = pasta;
    mostrarPasta(raiz_);
}

void TFMImportacaoTelaSelecaoGenerica::escolherOutraPasta()
{
    const QString escolhida = IDialogosArquivo::servico().escolherPasta(windowTitle(), pasta_);
    if (escolhida.isEmpty())
        return;
    const QString pasta = semBarraFinal(escolhida);
    if (!legivel(pasta)) {
        TMsgErro::MsgErro(kErroAcesso, {QDir::toNativeSeparators(pasta)});
        return;
    }
    raiz_ = pasta;
    mostrarPasta(raiz_);
}

// Both lists are cleared and import is disabled before reading, so an unreadable folder ends with
// empty lists and the empty panel. ".." is added only below the root. For example, with raiz_
// "/media/x" the folder "/media/x/a" lists "..", then its subfolders by name, ignoring case.
bool TFMImportacaoTelaSelecaoGenerica::mostrarPasta(const QString& pasta)
{
    pasta_ = pasta;
    ui_->rotuloPasta->setText(QDir::toNativeSeparators(pasta));
    ui_->listaPastas->clear();
    ui_->listaArquivos->clear();
    ui_->botaoImportar->setEnabled(false);
    const bool lida = !pasta.isEmpty() && legivel(pasta);
    if (lida) {
        const QDir dir(pasta);
        QStringList pastas = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        if (pasta != raiz_)
            pastas.prepend(kPastaAcima);
        const QIcon icone = style()->standardIcon(QStyle::SP_DirIcon);
        for (const QString& nome : pastas)
            new QListWidgetItem(icone, nome, ui_->listaPastas);
        // The sibling program names its export after the CPF; a medium
        // written elsewhere may have changed the case of the name.
        for (const QString& nome : dir.entryList(QDir::Files, QDir::Name)) {
            if (nome.compare(nomeArquivo_, Qt::CaseInsensitive) == 0)
                ui_->listaArquivos->addItem(nome);
        }
    }
    const bool vazia = ui_->listaArquivos->count() == 0;
    ui_->pilhaArquivos->setCurrentWidget(vazia ? static_cast<QWidget*>(ui_->painelVazio) : ui_->listaArquivos);
    if (!vazia)
        ui_->listaArquivos->setCurrentRow(0);
    return lida;
}

void TFMImportacaoTelaSelecaoGenerica::entrarNaPasta(const QString& nome)
{
    // ".." goes to the parent unless pasta_ is already the root, so "/media/x/a/b" goes to
    // "/media/x/a" and the listing never climbs above raiz_.
    if (nome == kPastaAcima) {
        if (pasta_ != raiz_)
            mostrarPasta(semBarraFinal(QFileInfo(pasta_).absolutePath()));
        return;
    }
    const QString destino = QDir(pasta_).filePath(nome);
    // An unreadable subfolder reports the access error and the current listing stays.
    if (!legivel(destino)) {
        TMsgErro::MsgErro(kErroAcesso, {QDir::toNativeSeparators(destino)});
        return;
    }
    mostrarPasta(destino);
}

void TFMImportacaoTelaSelecaoGenerica::importar()
{
    QList<QListWidgetItem*> escolhidos = ui_->listaArquivos->selectedItems();
    if (escolhidos.isEmpty() || !importador_)
        return;
    // The items are sorted by row so the importer receives the files in the order shown.
    std::sort(escolhidos.begin(), escolhidos.end(), [this](QListWidgetItem* a, QListWidgetItem* b) {
        return ui_->listaArquivos->row(a) < ui_->listaArquivos->row(b);
    });
    QStringList arquivos;
    for (const QListWidgetItem* item : escolhidos)
        arquivos.append(QDir(pasta_).filePath(item->text()));

    // Close and import stay disabled while the importer runs. The guard enables them again on
    // every return; import is enabled only if something is still selected.
    ui_->botaoFechar->setEnabled(false);
    ui_->botaoImportar->setEnabled(false);
    const auto botoes = qScopeGuard([this] {
        ui_->botaoFechar->setEnabled(true);
        ui_->botaoImportar->setEnabled(!ui_->listaArquivos->selectedItems().isEmpty());
    });
    // Only the latest success notice is kept. For example, with three files where the second is
    // kept as it was, the third's notice is shown once.
    std::optional<Notificacao> sucesso;
    for (const QString& arquivo : arquivos) {
        const Desfecho desfecho = importador_(arquivo);
        if (!desfecho.seguir)
            return;
        if (desfecho.sucesso)
            sucesso = desfecho.sucesso;
    }
    // If every file was kept as it was, no notice is shown and the dialog stays open.
    if (!sucesso)
        return;
    TMsgErro::ExibirDialogo(sucesso->mensagem, sucesso->titulo, 0, Botao::Ok, sucesso->tipo);
    accept();
}
