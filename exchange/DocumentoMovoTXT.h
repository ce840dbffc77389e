#pragma once

#include "delivery/DocumentoTXT.h"

#include "model/IdDeclaracao.h"

#include <QByteArray>

// The export file of the capital-gains program: a header "MO" and then lines
// that each end with five check digits over the rest of the line.
class DocumentoMovoTXT : public DocumentoTXT {
public:
    // The check works on a body of at most this many characters, so a
    // longer line cannot be a sound one.
    static constexpr int kTamanhoMaximoCorpo = 1024;
    static constexpr int kTamanhoDigitos = 5;

    explicit DocumentoMovoTXT(const QString& caminho);

    QStringList gerarLinhas(const ListaRegistrosTXT& registros) const override;
    // One TRegistroMovoTXT of the asked type per line, each line parsed.
    ListaRegistrosTXT lerRegistros(const QStringList& linhas, int familia, const QString& tipo) const override;

    // The header belongs to the capital-gains program and to the CPF of the
    // declaration, else EInvalido.
    static void verificarHeader(const IdDeclaracao& id, const TRegistroTXT& header);
    // Every line after the header against its check digits, in file order;
    // the first damaged line (or one too long to be checked) is refused with
    // its type.
    void verificarLinhas() const;

    // The five check digits of a line body: the bytes weighted 1 to 29 over
    // and over, each byte taken modulo 11, the sum's last five digits.
    static QString digitoLinha(const QByteArray& corpo);
};
