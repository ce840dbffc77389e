#pragma once

#include "ServicoMensagensRoteiro.h"

#include "dialogos/IUnidadesGravacao.h"

#include <QTest>
#include <QWidget>

// What the tests of the sibling programs' imports share: the objectNames of
// the two import screens, the places the selection screen offers instead of
// the machine's, a look at the messages and the screenshots for a person.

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

// With VAXO_CAPTURAS=DIR, the window as it stands is saved as DIR/nome.png
// for a person to look at.
inline void capturar(QWidget* janela, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("VAXO_CAPTURAS");
    if (pasta.isEmpty())
        return;
    QTest::qWait(100);
    janela->grab().save(pasta + u'/' + nome + QStringLiteral(".png"));
}

inline bool mensagemCom(const ServicoMensagensRoteiro& m, const QString& texto)
{
    for (const QString& t : m.textos()) {
        if (t.contains(texto))
            return true;
    }
    return false;
}
