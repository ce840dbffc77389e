#pragma once

#include "cli/DeclaracaoProntaTeste.h"

#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A data folder of its own with its facade, and the program's folder beside
// it, for one test of the use cases.
struct ContextoCasos {
    QTemporaryDir dir;
    std::shared_ptr<IFachadaVAXO> fachada;

    ContextoCasos() { reabrir(); }

    QString dados() const { return dir.filePath(QStringLiteral("Dados/")); }
    QString aplicacao() const { return dir.filePath(QStringLiteral("Programa/")); }
    static QString tabelas() { return qEnvironmentVariable("VAXO_DADOS_TESTE") + u'/'; }

    // A facade started afresh over the same folder, as after a restart.
    IFachadaVAXO& reabrir()
    {
        fachada.reset();
        fachada = FabricaVAXO::criarFachada(dados(), tabelas());
        return *fachada;
    }

    // The bytes of the declaration's three documents and of the register.
    QList<QByteArray> arquivos(const QString& cpf) const
    {
        QList<QByteArray> lista;
        for (const QString& nome : {cpf + QStringLiteral("/DEC") + cpf + QStringLiteral(".xml"),
                                    cpf + QStringLiteral("/GC") + cpf + QStringLiteral(".xml"),
                                    cpf + QStringLiteral("/VC") + cpf + QStringLiteral(".xml"),
                                    QStringLiteral("declaracoes.xml")}) {
            QFile f(dados() + nome);
            lista << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        return lista;
    }
};
