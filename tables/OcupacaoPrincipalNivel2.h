#pragma once

#include "ElementoTabela.h"

// A row of the occupation table: an occupation and the group it belongs to.
// Only the repository sees these rows; callers get the occupations as the
// children of their group.
class OcupacaoPrincipalNivel2 : public ElementoTabela {
public:
    explicit OcupacaoPrincipalNivel2(QString codigoNivel1 = {}, QString codigo = {}, QString descricao = {});

    const QString& getCodigoNivel1() const { return codigoNivel1_; }
    void setCodigoNivel1(const QString& codigoNivel1) { codigoNivel1_ = codigoNivel1; }

private:
    QString codigoNivel1_;
};
