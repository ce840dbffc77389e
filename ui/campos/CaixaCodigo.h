#pragma once

#include "tables/ElementoTabela.h"
#include "tables/IIteratorTabela.h"

#include <QComboBox>
#include <QPointer>
#include <memory>

class QLabel;
class QStandardItemModel;

// The code box of a reference table: the user types the code (2 characters,
// 3 for countries) or picks it from a two-column list of code and
// description. The description of the code is shown in the label given to
// setRotuloDescricao. The code is checked as soon as it is typed whole and
// when the box is left after a change: a code absent from the table shows the
// ficha's message in an error box and in the description's place, and is
// announced by codigoRecusado(); a code of the table by codigoAceito().
//
// Numeric tables (countries) compare the codes as numbers and show them with
// leading zeros: "23" is the code "023"; letters are no code.
class CaixaCodigo : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString codigo READ codigo WRITE setCodigo USER true)
    Q_PROPERTY(int tamanhoCodigo READ tamanhoCodigo WRITE setTamanhoCodigo)
    Q_PROPERTY(bool codigoNumerico READ codigoNumerico WRITE setCodigoNumerico)
    Q_PROPERTY(QString mensagemCodigoInvalido READ mensagemCodigoInvalido WRITE setMensagemCodigoInvalido)

public:
    explicit CaixaCodigo(QWidget* pai = nullptr);
    ~CaixaCodigo() override;

    // The rows of the table, in its order, as the facade hands them out.
    void preencher(const std::shared_ptr<IIteratorTabela>& tabela);
    void preencher(const ListaElementosTabela& linhas);

    int tamanhoCodigo() const { return tamanhoCodigo_; }
    void setTamanhoCodigo(int tamanho);
    bool codigoNumerico() const { return codigoNumerico_; }
    void setCodigoNumerico(bool numerico) { codigoNumerico_ = numerico; }
    const QString& mensagemCodigoInvalido() const { return mensagemCodigoInvalido_; }
    void setMensagemCodigoInvalido(const QString& mensagem) { mensagemCodigoInvalido_ = mensagem; }
    void setRotuloDescricao(QLabel* rotulo);

    // The table's code when the text is one, otherwise the text as typed.
    QString codigo() const;
    // The description of the code, empty when it is none of the table.
    QString descricao() const;
    // The table's row of the code: code and description; empty when none.
    ElementoTabela elemento() const;
    // The code typed read as a number (countries); 0 when it is no number.
    int numero() const;
    bool valido() const;

    // Shows a code the ficha holds and its description, without a message;
    // a code the table lacks shows the message in the description's place.
    void setCodigo(const QString& codigo);
    void limpar();

    // Checks what was typed and shows the refusal; true when it is a code.
    bool conferir();

signals:
    void codigoAceito(const QString& codigo, const QString& descricao);
    void codigoRecusado(const QString& texto);

protected:
    void focusOutEvent(QFocusEvent* evento) override;

private:
    int linhaDoCodigo(const QString& texto) const;
    void mostrarDescricao();
    void aoEditar(const QString& texto);
    void aoEscolher(int linha);

    QStandardItemModel* modelo_;
    QPointer<QLabel> rotulo_;
    QString mensagemCodigoInvalido_;
    // The text last checked or set by the ficha.
    QString conferido_;
    int tamanhoCodigo_ = 2;
    bool codigoNumerico_ = false;
    bool alterado_ = false;
    bool conferindo_ = false;
};
