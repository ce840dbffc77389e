/*
 * Builds in memory the bytes of a backup file in the previous-year layout family: one header, one
 * taxpayer record and `bens` asset records. Records are filled field by field through
 * TRegistroVAXOTXT. Every record except the header gets its control computed just before its line
 * is taken. All lines are then encoded and joined into the returned bytes.
 */
#pragma once

#include "core/Cp1252.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/TRegistroVAXOTXT.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Last year's backup copy (".F2B", whose header control is not checked) of a
// simplified declaration: the header, the taxpayer and a number of assets.
// The CPF goes into every record as given, so a test can put anything there.
inline QByteArray arquivoAnteriorTeste(const QString& cpf, int bens)
{
    // Every record is built with this same previous-year family.
    constexpr int kFamilia = LeiautesTXT::kFamiliaAnterior;
    const QString nome = QStringLiteral("MARIA DAS DORES");
    // Computes the control from the fields already filled, so it must run after the last setTexto
    // or setDecimal of that record.
    const auto linha = [](TRegistroVAXOTXT& r) {
        r.calcularControle();
        return r.getLinha();
    };

    QStringList linhas;
    TRegistroVAXOTXT header(kFamilia, QStringLiteral("VA"));
    header.campo(QStringLiteral("SISTEMA")).setTexto(QStringLiteral("VAXO"));
    header.campo(QStringLiteral("EXERCICIO")).setTexto(QStringLiteral("2002"));
    header.campo(QStringLiteral("ANO")).setTexto(QStringLiteral("2001"));
    header.campo(QStringLiteral("IN_COMPLETA")).setTexto(QStringLiteral("N"));
    header.campo(QStringLiteral("IN_RETIFICADORA")).setTexto(QStringLiteral("1"));
    header.campo(QStringLiteral("NR_CPF")).setTexto(cpf);
    header.campo(QStringLiteral("NM_NOME")).setTexto(nome);
    header.campo(QStringLiteral("SG_UF")).setTexto(QStringLiteral("MG"));
    header.campo(QStringLiteral("DT_NASCIM")).setTexto(QStringLiteral("29021960"));
    // The header keeps this fixed control and its line is taken without calcularControle, so the
    // fixed value is what ends up in the file.
    header.campo(QStringLiteral("NR_CONTROLE")).setTexto(QStringLiteral("0000000001"));
    linhas << header.getLinha();

    TRegistroVAXOTXT contribuinte(kFamilia, QStringLiteral("16"));
    contribuinte.campo(QStringLiteral("NR_CPF")).setTexto(cpf);
    contribuinte.campo(QStringLiteral("IDENT_NM_NOME")).setTexto(nome);
    contribuinte.campo(QStringLiteral("NM_LOGRA")).setTexto(QStringLiteral("Rua São João"));
    contribuinte.campo(QStringLiteral("NR_NUMERO")).setTexto(QStringLiteral("12"));
    contribuinte.campo(QStringLiteral("NM_MUNICIP")).setTexto(QStringLiteral("São João del-Rei"));
    contribuinte.campo(QStringLiteral("SG_UF")).setTexto(QStringLiteral("MG"));
    contribuinte.campo(QStringLiteral("NR_CEP")).setTexto(QStringLiteral("36300000"));
    contribuinte.campo(QStringLiteral("DT_NASCIM")).setTexto(QStringLiteral("29021960"));
    linhas << linha(contribuinte);

    // With bens equal to 0 the file holds only the header and the taxpayer record.
    for (int i = 0; i < bens; ++i) {
        TRegistroVAXOTXT bem(kFamilia, QStringLiteral("27"));
        bem.campo(QStringLiteral("NR_CPF")).setTexto(cpf);
        // The code is 11 plus i modulo 80, zero-padded to two digits: i = 0 gives "11", i = 79
        // gives "90", i = 80 wraps back to "11", so the codes stay within 11..90.
        bem.campo(QStringLiteral("CD_BEM")).setTexto(QStringLiteral("%1").arg(11 + i % 80, 2, 10, QChar(u'0')));
        bem.campo(QStringLiteral("TX_BEM")).setTexto(QStringLiteral("Terreno número %1 à Rua das Acácias").arg(i));
        // The amounts differ per asset: asset 3 has 1003 before and 2003 now.
        bem.campo(QStringLiteral("VR_ANTER")).setDecimal(1000 + i);
        bem.campo(QStringLiteral("VR_ATUAL")).setDecimal(2000 + i);
        linhas << linha(bem);
    }

    QByteArray bytes;
    // Each line is encoded to Windows-1252, so an accented letter as in "São" becomes a single
    // byte, and every line, the last one included, ends in CRLF.
    for (const QString& l : linhas)
        bytes += Cp1252::codificar(l) + "\r\n";
    return bytes;
}
