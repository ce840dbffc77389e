#pragma once

#include "ObservacaoTeste.h"

#include "dialogos/IUnidadesGravacao.h"

#include <QTest>
#include <QWidget>

// What the tests of the sibling programs' imports share: the objectNames of
// the two import screens, the places the selection screen offers instead of
// the machine's (ObservacaoTeste.h: the messages and the screenshots).

inline const QString kTelaInicio = QStringLiteral("TFMImportacaoTelaInicialGenerica");
inline const QString kTelaSelecao = QStringLiteral("TFMImportacaoTelaSelecaoGenerica");

// The places the import screens offer, instead of the machine's.
class UnidadesImportacao : public IUnidadesGravacao {
public:
    explicit UnidadesImportacao(QList<ArquivosEntrega::Unidade> unidades) : unidades_(std::move(unidades)) {}
    QList<ArquivosEntrega::Unidade> unidades() override { return unidades_; }

private:
    QList<ArquivosEntrega::Unidade> unidades_;
};

