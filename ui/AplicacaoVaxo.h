#pragma once

#include <QApplication>

// The program's application object: a failure thrown out of an event handler
// is caught here and handed to TratamentoFalhas instead of ending the
// program.
class AplicacaoVaxo : public QApplication {
    Q_OBJECT

public:
    AplicacaoVaxo(int& argc, char** argv);

    bool notify(QObject* destino, QEvent* evento) override;
};
