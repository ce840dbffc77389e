#pragma once

#include "BemGanhoCapital.h"
#include "tables/Validador.h"

#include <QDate>
#include <QString>

// What immovable and movable assets share: when the asset was acquired and
// the description of the operation.
class BemComumImovelMovelGanhoCapital : public BemGanhoCapital {
public:
    const QDate& getDataAquisicao() const { return dataAquisicao_; }
    void setDataAquisicao(const QDate& valor) { dataAquisicao_ = valor; }
    const QString& getDescricaoOperacao() const { return descricaoOperacao_; }
    void setDescricaoOperacao(const QString& valor) { descricaoOperacao_ = valor; }

private:
    QDate dataAquisicao_ = Validador::dataVazia();
    QString descricaoOperacao_;
};
