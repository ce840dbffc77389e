#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Root of every failure the program raises: it carries the message the user
// reads, in Portuguese, exactly as it is to be shown.
class Excecao : public std::exception {
public:
    explicit Excecao(QString mensagem) : mensagem_(std::move(mensagem)), utf8_(mensagem_.toUtf8()) {}

    const QString& mensagem() const noexcept { return mensagem_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString mensagem_;
    QByteArray utf8_;
};

// Declares an exception class that adds nothing to its base but its name, so a
// catch can tell the kinds apart.
#define VAXO_EXCECAO(Classe, Base) \
    class Classe : public Base {   \
    public:                        \
        using Base::Base;          \
    };

// A failure while reading or writing a file.
VAXO_EXCECAO(EEntradaSaida, Excecao)

// The previous version of a file could not be kept as its ".BAK"; the file
// itself was left as it was.
VAXO_EXCECAO(ECopiaBak, EEntradaSaida)

// A reference-table file that is missing, unreadable or fails its checksum.
VAXO_EXCECAO(EInOutBasesError, EEntradaSaida)

// A failure of the XML store; the unhandled-error rules close the open
// declaration when one reaches them.
VAXO_EXCECAO(ERepositorioXMLError, Excecao)

// An operation called out of order (a programming error, shown as any other).
VAXO_EXCECAO(EChamadaInvalida, Excecao)

// A dialog cancelled by the user: unwinds to the command that started it and
// is never shown.
class EAbortar : public Excecao {
public:
    EAbortar() : Excecao(QString()) {}
};

// Occupation code given for an estate, whose nature of occupation admits none.
VAXO_EXCECAO(ENaturezaOcupacaoEspolio, Excecao)
