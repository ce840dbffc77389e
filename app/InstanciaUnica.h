#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// The running copy of a data folder answers the copies started after it: a
// later copy finds it under a name made from the folder's canonical path,
// asks it to come to the front, and ends.
class InstanciaUnica : public QObject {
    Q_OBJECT

public:
    explicit InstanciaUnica(const QString& dirDados, QObject* pai = nullptr);
    ~InstanciaUnica() override;

    static QString nomeServidor(const QString& dirDados);

    // The running copy listens (a name left behind by a dead copy is taken over).
    bool escutar();
    // A later copy asks the running one to come to the front; false when no
    // copy answered within a few seconds.
    bool sinalizarOutra() const;

signals:
    void pedidoMostrar();

private:
    QString nome_;
    QLocalServer* servidor_ = nullptr;
};
