#pragma once

#include <QJsonValue>
#include <QString>

struct Notificacao;
struct Pergunta;

// What the command line prints: text for people, or one JSON value (UTF-8)
// on the standard output when --json was given. Refusals go to the standard
// error, and with --json also as {"erro": "..."}. The questions the command
// answered from its options, and the notices of the use cases, go to the
// standard error with their dialog's caption.
class SaidaCli {
public:
    explicit SaidaCli(bool json) : json_(json) {}

    bool json() const { return json_; }
    void texto(const QString& linha) const;
    void valor(const QJsonValue& valor) const;
    // Returns the exit status of a refusal, 1.
    int recusa(const QString& mensagem) const;
    // A refusal whose notice was already printed: only the JSON is added.
    int recusaMostrada(const QString& mensagem) const;
    void pergunta(const Pergunta& pergunta, bool resposta) const;
    void notificacao(const Notificacao& notificacao) const;
    // A line on the standard error.
    static void erro(const QString& linha);

private:
    bool json_;
};
