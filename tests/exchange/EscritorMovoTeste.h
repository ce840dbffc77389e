/*
 * Builds the capital-gains program's export file line by line for the tests and writes it as
 * Windows-1252 bytes with CR LF. A writer is made for one CPF, and header, registro and linha
 * append to one list of lines in call order, each returning the writer so the calls chain; bytes
 * and gravar then encode that list. Records added through registro pass through fechar, which
 * replaces their last DocumentoMovoTXT::kTamanhoDigitos characters with the check digits of the
 * encoded rest. The header and any line added through linha or through the list that linhas()
 * returns are kept as they are, so a test can include broken or unclosed lines.
 */
#pragma once

// Writes export files of the capital-gains program for the tests: each line
// built from the file's layouts, the lines after the header closed with their
// check digits, Windows-1252 bytes with CR LF.

#include "exchange/DocumentoMovoTXT.h"
#include "exchange/TRegistroMovoTXT.h"

#include "core/Cp1252.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// Nothing reorders the lines: the file holds them in the order of the calls, which is why exemplo
// calls header first.
class EscritorMovoTeste {
public:
    using Campos = std::initializer_list<std::pair<const char*, QString>>;

    // The CPF is stored as given and written into NR_CPF of the header and of every record built
    // by registro; its length and digits are not checked here.
    explicit EscritorMovoTeste(const QString& cpf) : cpf_(cpf) {}

    // The header "MO"; the fields given replace the sound ones.
    EscritorMovoTeste& header(Campos campos = {})
    {
        TRegistroMovoTXT r(QStringLiteral("MO"));
        r.campo(QStringLiteral("SISTEMA")).setTexto(QStringLiteral("MOVO2002"));
        r.campo(QStringLiteral("ANO")).setTexto(QStringLiteral("2002"));
        r.campo(QStringLiteral("NR_CPF")).setTexto(cpf_);
        r.campo(QStringLiteral("NM_NOME")).setTexto(QStringLiteral("MARIA DAS DORES"));
        // The given fields are applied after the defaults, so a test can override SISTEMA, ANO,
        // NR_CPF or NM_NOME, for example to build the header of another program or another CPF.
        preencher(r, campos);
        // The header is appended as getLinha returns it, without fechar, so no check digits are
        // written into it.
        linhas_.append(r.getLinha());
        return *this;
    }

    // A record of that type with its numeric fields zero and its
    // indicators "N"; the fields given are set as the file holds them
    // (amounts as their digits).
    EscritorMovoTeste& registro(const QString& tipo, Campos campos)
    {
        TRegistroMovoTXT r(tipo);
        // Numeric fields are filled with zeros to their full width, so a 13-character amount
        // becomes 0000000000000, and indicators become N; other fields keep what the new record
        // starts with.
        for (auto& c : r.getCampos()) {
            TCampoTXT& campo = c.getCampo();
            if (campo.getTipo() == u"N")
                campo.setTexto(QString(campo.getTamanho(), u'0'));
            else if (campo.getTipo() == u"I")
                campo.setTexto(QStringLiteral("N"));
        }
        // Set before preencher, so a test can still pass a different NR_CPF among its fields.
        r.campo(QStringLiteral("NR_CPF")).setTexto(cpf_);
        preencher(r, campos);
        // Closed only after every field is set, because the check digits cover the whole line
        // before them.
        linhas_.append(fechar(r.getLinha()));
        return *this;
    }

    // A line as given, already closed or deliberately not.
    EscritorMovoTeste& linha(const QString& linha)
    {
        // Appended with no closing, so a test can supply wrong check digits or a wrong length.
        linhas_.append(linha);
        return *this;
    }

    // The line with its last five characters replaced by the check digits.
    static QString fechar(const QString& linha)
    {
        // The body is the line without its last kTamanhoDigitos characters, and whatever those
        // characters held is discarded.
        const QString corpo = linha.left(linha.size() - DocumentoMovoTXT::kTamanhoDigitos);
        // The digits are computed over the Windows-1252 bytes of the body, the same encoding that
        // bytes() writes, so accented text such as JOÃO is digested exactly as the file stores it.
        return corpo + DocumentoMovoTXT::digitoLinha(Cp1252::codificar(corpo));
    }

    // Returned by reference, so a test can edit, drop or reorder lines after building them, and
    // bytes and gravar see those changes.
    QStringList& linhas() { return linhas_; }

    QByteArray bytes() const
    {
        QByteArray conteudo;
        // Every line, the last included, ends with CR LF.
        for (const QString& l : linhas_)
            conteudo += Cp1252::codificar(l) + "\r\n";
        return conteudo;
    }

    bool gravar(const QString& caminho) const
    {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // bytes() is built twice, once to write and once to measure. The call succeeds only when
        // every byte was written, and a writer with no lines gives an empty file and true.
        return arquivo.write(bytes()) == bytes().size();
    }

    // A sound file holding every kind of record: two immovable assets (one
    // with reduction lines, one with a single reduction), a movable asset
    // and a shareholding, each with its sale data, costs or months.
    static EscritorMovoTeste exemplo(const QString& cpf)
    {
        EscritorMovoTeste e(cpf);
        // Amounts and percentages are given as the digits the file holds, padded with zeros to
        // their width, such as 0000000012345 for VR_EXCLUSIVO. The sample has several records of
        // types 64 and 66 for the same NR_ITEM.
        e.header()
            .registro(QStringLiteral("16"), {{"VR_EXCLUSIVO", "0000000012345"}, {"VR_PEQUENO", "0000000023456"},
                                             {"VR_UNICOIMOVEL", "0000000034567"}, {"VR_REDUCAO", "0000000045678"},
                                             {"VR_IMPOSTOPAGO", "0000000056789"}})
            .registro(QStringLiteral("60"), {{"NR_ITEM", "01"}, {"NR_ADQUIR", "12345678000195"},
                                             {"NM_ADQUIR", "JOÃO DA SILVA"}, {"TX_BEM", "APARTAMENTO 101"},
                                             {"TX_OPER", "VENDA A PRAZO"}, {"NM_LOGRA", "RUA SÃO JOÃO"},
                                             {"NR_NUMERO", "15"}, {"NM_MUNICIP", "OURO PRETO"}, {"SG_UF", "MG"},
                                             {"VR_CUSTO", "0000010000000"}, {"VR_REDUCAO", "0000000150000"},
                                             {"IN_PRAZO", "S"}, {"VR_IMPOSTOPAGO", "0000000001111"},
                                             {"IN_P1", "S"}, {"IN_FICHAREDUCAO", "S"}})
            .registro(QStringLiteral("63"), {{"CD_NATUR", "1"}, {"NR_ITEM", "01"}, {"DT_AQUIS", "15031990"},
                                             {"DT_ALIEN", "20052002"}, {"VR_ALIEN", "0000020000000"},
                                             {"VR_IMPOSTO", "0000000002222"}, {"VR_CUSTPERMUTA", "0000000300000"}})
            .registro(QStringLiteral("64"), {{"NR_ITEM", "01"}, {"NR_ANO", "1985"}, {"VR_PARCELA", "0000000100000"},
                                             {"PC_COEF", "00150"}, {"VR_PASRED", "0000000090000"},
                                             {"PC_REDUC", "06500"}, {"VR_REDUC", "0000000058500"}})
            .registro(QStringLiteral("64"), {{"NR_ITEM", "01"}, {"NR_ANO", "1986"}, {"PC_REDUC", "06000"}})
            .registro(QStringLiteral("66"), {{"CD_NATUR", "1"}, {"NR_ITEM", "01"}, {"NR_MES", "03"},
                                             {"VR_RECEB", "0000000100000"}, {"PC_DIFER", "02500"}})
            .registro(QStringLiteral("66"), {{"CD_NATUR", "1"}, {"NR_ITEM", "01"}, {"NR_MES", "03"},
                                             {"VR_RECEB", "0000000200000"}, {"PC_DIFER", "05000"},
                                             {"VR_GANHO", "0000000033300"}, {"VR_IMPDEV", "0000000004995"},
                                             {"VR_IMPPAGO", "0000000004995"}})
            .registro(QStringLiteral("66"), {{"CD_NATUR", "1"}, {"NR_ITEM", "01"}, {"NR_MES", "13"},
                                             {"VR_RECEB", "0000000000700"}})
            .registro(QStringLiteral("60"), {{"NR_ITEM", "02"}, {"TX_BEM", "TERRENO"}, {"IN_PERCENTUNICO", "S"},
                                             {"VR_REDUNICO", "01500"}, {"VR_REDUCAO", "0000000012300"}})
            .registro(QStringLiteral("64"), {{"NR_ITEM", "02"}, {"NR_ANO", "1970"}, {"PC_REDUC", "09000"}})
            .registro(QStringLiteral("61"), {{"NR_ITEM", "01"}, {"TX_BEM", "AUTOMÓVEL"}, {"TX_OPER", "VENDA"},
                                             {"VR_CUSTO", "0000003000000"}, {"IN_BAIXO", "S"}})
            .registro(QStringLiteral("63"), {{"CD_NATUR", "2"}, {"NR_ITEM", "01"}, {"DT_AQUIS", "01022000"},
                                             {"DT_ALIEN", "10102002"}, {"VR_ALIEN", "0000003500000"},
                                             {"VR_CUSTPERMUTA", "0000000099999"}})
            .registro(QStringLiteral("62"), {{"NR_ITEM", "01"}, {"NR_SOC", "11222333000181"},
                                             {"NM_SOC", "PADARIA BOA MASSA LTDA"}, {"NM_CIDADE", "MARIANA"},
                                             {"SG_UF", "MG"}, {"DT_ALIEN", "30112002"},
                                             {"VR_ALIEN", "0000005000000"}, {"IN_BAIXO", ""},
                                             {"IN_PEQUENOVALOR", "S"}, {"IN_FICHACUSTO", "S"}})
            .registro(QStringLiteral("65"), {{"NR_ITEM", "01"}, {"CD_ESPECIE", "3"}, {"QT_ALIEN", "0000001500"},
                                             {"VR_PONDER", "0000000123457"}, {"VR_CUSTO", "0000001851855"}})
            .registro(QStringLiteral("65"), {{"NR_ITEM", "01"}, {"CD_ESPECIE", "1"}, {"QT_ALIEN", "0000000010"},
                                             {"VR_PONDER", "0000000000001"}})
            .registro(QStringLiteral("66"), {{"CD_NATUR", "3"}, {"NR_ITEM", "01"}, {"NR_MES", "12"},
                                             {"VR_RECEB", "0000000400000"}})
            // Of a type the import does not read.
            .registro(QStringLiteral("99"), {});
        // Returned by value: the writer holds only the CPF and the lines, so the copy carries the
        // whole file.
        return e;
    }

private:
    // Fields are set in the order given, so a later pair with the same name wins. Names are read
    // as Latin-1, which covers the ASCII field names used here.
    static void preencher(TRegistroTXT& r, Campos campos)
    {
        for (const auto& [nome, valor] : campos)
            r.campo(QString::fromLatin1(nome)).setTexto(valor);
    }

    QString cpf_;
    QStringList linhas_;
};
