#pragma once

#include <QString>
#include <QStringList>

// A Brazilian diplomatic or consular representation abroad, a row of the
// representations table.
class Representacao {
public:
    Representacao(QString codigo = {}, QString cidade = {}, QString pais = {}, QString representacao = {});

    // Captions of the columns when a list of representations is shown.
    static QStringList getTitulosColunas();

    const QString& getCodigo() const { return codigo_; }
    void setCodigo(const QString& codigo) { codigo_ = codigo; }
    const QString& getCidade() const { return cidade_; }
    void setCidade(const QString& cidade) { cidade_ = cidade; }
    const QString& getPais() const { return pais_; }
    void setPais(const QString& pais) { pais_ = pais; }
    const QString& getRepresentacao() const { return representacao_; }
    void setRepresentacao(const QString& representacao) { representacao_ = representacao; }

private:
    QString codigo_;
    QString cidade_;
    QString pais_;
    QString representacao_;
};
