#pragma once

#include "services/casos/ArquivosEntrega.h"
#include "services/casos/Notificacao.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TFMImportacaoTelaSelecaoGenerica;
}

// Where the sibling program's export is: a place (the program's GRAVADAS/
// folder first, then each removable medium, or another folder chosen with
// "Outra pasta..."), a folder inside it, and the files of that folder named
// as the sibling program names the declaration's export. A folder without
// one shows the panel that says where the file comes from. "&Importar"
// hands each selected file, in list order, to the importer: an error (shown
// by the importer) ends the loop and keeps the screen open; a file the user
// chose to skip (kept what was there) lets the loop go on. When at least one
// file came in, the importer's notice of success is shown and the screen
// closes; otherwise it stays open.
//
// Controls by objectName: caixaUnidade, botaoOutraPasta, rotuloPasta,
// listaPastas ("..", then the subfolders), listaArquivos, painelVazio,
// botaoImportar, botaoFechar, botaoAjuda.
class TFMImportacaoTelaSelecaoGenerica : public QDialog {
    Q_OBJECT

public:
    static inline const QString kErroAcesso = QStringLiteral("Erro de acesso ao drive %s:");
    static inline const QString kPastaAcima = QStringLiteral("..");

    struct Textos {
        QString titulo;
        QString cabecalho;
        QString pastaVazia;
        QString secaoAjuda;
    };
    struct Desfecho {
        // False when the file was refused (the importer told why).
        bool seguir = false;
        // The notice of success; nothing when the user kept what was there.
        std::optional<Notificacao> sucesso;
    };
    using Importador = std::function<Desfecho(const QString& arquivo)>;

    TFMImportacaoTelaSelecaoGenerica(const Textos& textos, const QString& nomeArquivo, Importador importador,
                                     QWidget* pai = nullptr);
    ~TFMImportacaoTelaSelecaoGenerica() override;

    // The folder whose files are listed.
    const QString& pasta() const { return pasta_; }

private:
    void escolherUnidade(int indice);
    void escolherOutraPasta();
    // Lists the folder's subfolders and exports; false when it cannot be read.
    bool mostrarPasta(const QString& pasta);
    void entrarNaPasta(const QString& nome);
    void importar();

    std::unique_ptr<Ui::TFMImportacaoTelaSelecaoGenerica> ui_;
    QString nomeArquivo_;
    Importador importador_;
    QList<ArquivosEntrega::Unidade> unidades_;
    int unidade_ = 0;
    // The place's top folder, above which the folder list does not go.
    QString raiz_;
    QString pasta_;
};
