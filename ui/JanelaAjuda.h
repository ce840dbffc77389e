#pragma once

#include <QDialog>

class QLineEdit;
class QTextBrowser;

// The program's help text (ajuda.html among the resources) in a browser with
// a search box. A help context of the program opens the section that tells
// of it; an unknown one opens the contents.
class JanelaAjuda : public QDialog {
    Q_OBJECT

public:
    explicit JanelaAjuda(QWidget* pai = nullptr);

    // The section of a help context (501 contents, 502 instructions, 15501
    // how to, 16503 questions, 503 the maker's programs, ...), or a section's
    // name ("sobre", "oitenta", "teclado").
    static QString secao(int contextoAjuda);
    static void mostrar(int contextoAjuda, QWidget* pai = nullptr);
    static void mostrarSecao(const QString& secao, QWidget* pai = nullptr, bool buscar = false);
    // F1 inside a dialog (and its title bar's help button, where it has one)
    // opens the dialog's help context, as its "&Ajuda" button does.
    static void ligarTeclaAjuda(QDialog* dialogo, int contextoAjuda);
    // The help text of one section (from its heading to the next one), or the
    // whole text for an empty name; empty for a section that is not there.
    static QString textoSecao(const QString& secao);
    // Prints a section (or the whole text) on the printer the user chooses.
    static void imprimirSecao(const QString& secao, QWidget* pai = nullptr);

private:
    void buscar();

    QTextBrowser* texto_;
    QLineEdit* busca_;
};
