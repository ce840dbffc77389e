#pragma once

#include "CampoTexto.h"

#include <QDate>

// A date typed in the mask __/__/____. A year of two digits takes its century
// from the base year (03 is 1903, 02 is 2002) and is shown in full once the
// date is accepted; an empty mask is the empty date 31/12/1870. A date that
// does not exist is refused with "Data inválida".
class CampoData : public CampoTexto {
    Q_OBJECT
    Q_PROPERTY(QDate data READ data WRITE setData USER true)

public:
    static inline const QString kMascara = QStringLiteral("99/99/9999;_");

    explicit CampoData(QWidget* pai = nullptr);

    // The typed date; the empty date when nothing was typed or the text is
    // no date (conferir() tells which).
    QDate data() const;
    // A date not filled (the empty date, or none) empties the mask.
    void setData(const QDate& data);
    bool vazio() const override;

protected:
    void validar() const override;
    QString amostra() const override { return QStringLiteral("00/00/0000"); }
    void aoAceitar() override;
};
