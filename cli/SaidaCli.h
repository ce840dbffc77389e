#pragma once

#include <QJsonValue>
#include <QString>

// What the command line prints: text for people, or one JSON value (UTF-8)
// on the standard output when --json was given. Refusals go to the standard
// error, and with --json also as {"erro": "..."}.
class SaidaCli {
public:
    explicit SaidaCli(bool json) : json_(json) {}

    bool json() const { return json_; }
    void texto(const QString& linha) const;
    void valor(const QJsonValue& valor) const;
    // Returns the exit status of a refusal, 1.
    int recusa(const QString& mensagem) const;
    // A refusal whose message the message service has already printed on
    // the standard error: only the JSON is added.
    int recusaMostrada(const QString& mensagem) const;

private:
    bool json_;
};
