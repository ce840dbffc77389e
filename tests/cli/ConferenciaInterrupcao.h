#pragma once

#include "core/Excecao.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "services/FabricaVAXO.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// What a program killed while it writes must leave in a data folder, and the
// folders it writes delivery files and backup copies to: every file of the
// store whole, every delivery file or backup copy the previous one or a new
// one that passes the checks of `validar`, each declaration as it was before
// or as the whole run leaves it, and a register that agrees with the folders
// once the program starts again. The command line's interruption test and the
// windows' one both check through it.
//
// The paths of a state are relative to the cycle's folder, which holds the
// store in Dados/ and the written files in the folders named.
class ConferenciaInterrupcao {
public:
    // Every file of the folders named, by its path under the cycle's folder.
    using Estado = QMap<QString, QByteArray>;
    // Called when a declaration's documents are neither the ones before nor
    // the ones after; empty when that is still one of the two moments.
    using DocumentosDiferentes = std::function<QString(const QString& cpf)>;

    // `pastas`: the folders read below `raiz` (the store, "Dados", first);
    // `arquivoEntrega`: the paths of the delivery files and backup copies.
    ConferenciaInterrupcao(const QString& raiz, const QString& tabelas, const QString& pastaValidacao,
                           const QStringList& pastas, const QRegularExpression& arquivoEntrega)
        : raiz_(raiz)
        , tabelas_(tabelas)
        , pastaValidacao_(pastaValidacao)
        , pastas_(pastas)
        , arquivoEntrega_(arquivoEntrega)
    {
    }

    Estado lerEstado() const
    {
        Estado estado;
        for (const QString& pasta : pastas_) {
            QDirIterator it(raiz_ + u'/' + pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString caminho = it.next();
                QFile f(caminho);
                f.open(QIODevice::ReadOnly);
                estado.insert(caminho.mid(raiz_.size() + 1), f.readAll());
            }
        }
        return estado;
    }

    // The store as the next start leaves it: a save killed between its
    // renames is finished then, as its list names.
    static Estado comRenomeacoesFeitas(const Estado& noDisco)
    {
        Estado agora = noDisco;
        const QByteArray lista = noDisco.value(QStringLiteral("Dados/gravacao-pendente.txt"));
        for (const QByteArray& linha : lista.split('\n')) {
            const QString alvo = QStringLiteral("Dados/") + QString::fromUtf8(linha);
            const auto novo = noDisco.constFind(alvo + QStringLiteral(".novo"));
            if (!linha.isEmpty() && novo != noDisco.cend())
                agora.insert(alvo, *novo);
        }
        return agora;
    }

    // The three documents of a declaration (null bytes for one that is absent).
    static QList<QByteArray> documentos(const Estado& estado, const QString& cpf)
    {
        QList<QByteArray> lista;
        for (const char* prefixo : {"DEC", "GC", "VC"})
            lista << estado.value(QStringLiteral("Dados/%1/%2%1.xml").arg(cpf, QLatin1String(prefixo)));
        return lista;
    }

    // What went wrong with the files, empty when all is well; the leftover
    // files found are counted in sobras() when `contarSobras`.
    QString conferirArquivos(const Estado& antes, const Estado& depois, const Estado& noDisco, bool contarSobras = true,
                             const DocumentosDiferentes& diferentes = {})
    {
        const Estado agora = comRenomeacoesFeitas(noDisco);
        QSet<QString> cpfs;
        for (auto it = agora.cbegin(); it != agora.cend(); ++it) {
            const QString& nome = it.key();
            const QRegularExpressionMatch repositorio = arquivoRepositorio().match(nome);
            if (repositorio.hasMatch()) {
                // A file of the store is whole XML.
                QDomDocument documento;
                QString erro;
                if (!documento.setContent(it.value(), true, &erro))
                    return QStringLiteral("%1 não é XML: %2").arg(nome, erro);
                if (!repositorio.captured(2).isEmpty())
                    cpfs.insert(repositorio.captured(2));
            } else if (arquivoEntrega_.match(nome).hasMatch()) {
                // A delivery file or backup copy is the previous one or the new
                // one; the new one may differ from the whole run's by its time of
                // writing, so it must pass the checks of `validar`. A ".BAK" is the
                // previous file.
                if (nome.endsWith(QStringLiteral(".BAK"))) {
                    const QString anterior = nome.chopped(4) + QStringLiteral(".DEC");
                    if (it.value() != antes.value(anterior) && it.value() != depois.value(nome))
                        return QStringLiteral("%1 não é cópia do arquivo anterior (%2 bytes)").arg(nome).arg(it.value().size());
                } else if (it.value() != antes.value(nome) && it.value() != depois.value(nome)) {
                    const QString falha = validarArquivo(nome, it.value().size());
                    if (!falha.isEmpty())
                        return falha;
                }
            } else if (contarSobras) {
                sobras_[QString(nome).replace(QRegularExpression(QStringLiteral("\\d{11}")), QStringLiteral("CPF"))]++;
            }
        }
        for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
            if (arquivoEntrega_.match(it.key()).hasMatch() && !it.key().endsWith(QStringLiteral(".BAK"))
                && !agora.contains(it.key()))
                return QStringLiteral("%1 desapareceu").arg(it.key());
        }

        // Each declaration holds the documents of one moment: before or after.
        for (const QString& cpf : cpfs) {
            const QList<QByteArray> atual = documentos(agora, cpf);
            if (atual == documentos(antes, cpf) || atual == documentos(depois, cpf))
                continue;
            QStringList lista;
            const QStringList nomes{QStringLiteral("DEC"), QStringLiteral("GC"), QStringLiteral("VC")};
            for (int i = 0; i < 3; ++i) {
                const QString estado = atual[i] == documentos(antes, cpf)[i]
                    ? QStringLiteral("antes")
                    : (atual[i] == documentos(depois, cpf)[i] ? QStringLiteral("depois") : QStringLiteral("outro"));
                lista << nomes[i] + u'=' + (atual[i].isNull() ? QStringLiteral("ausente") : estado);
            }
            const QString falha = diferentes
                ? diferentes(cpf)
                : QStringLiteral("A declaração %1 não está nem como antes nem como depois").arg(cpf);
            if (!falha.isEmpty())
                return falha + QStringLiteral(": ") + lista.join(QStringLiteral(", "));
        }
        return QString();
    }

    // The register, after the start-up reconciliation that `listar` (its
    // JSON output given) ran, lists exactly the folders holding a declaration
    // document, with the identity that document holds; every declaration
    // opens, with its fichas and pending items.
    QString conferirCadastro(const Estado& reconciliado, const QByteArray& listaJson) const
    {
        QDomDocument registro;
        if (!registro.setContent(reconciliado.value(QStringLiteral("Dados/declaracoes.xml")), true))
            return QStringLiteral("declaracoes.xml não é XML após listar");
        QStringList registrados;
        for (QDomElement e = registro.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString cpf = e.attribute(QStringLiteral("IDDeclaracao"));
            registrados << cpf;
            const QByteArray dec = reconciliado.value(QStringLiteral("Dados/%1/DEC%1.xml").arg(cpf));
            if (atributos(e) != atributos(identidade(dec)))
                return QStringLiteral("O cadastro diz de %1 o que o seu documento não diz: %2 / %3")
                    .arg(cpf, QStringList(atributos(e).values()).join(u' '),
                         QStringList(atributos(identidade(dec)).values()).join(u' '));
        }
        QStringList pastas;
        for (auto it = reconciliado.cbegin(); it != reconciliado.cend(); ++it) {
            const QRegularExpressionMatch m = arquivoRepositorio().match(it.key());
            if (m.hasMatch() && m.captured(3) == u"DEC")
                pastas << m.captured(2);
        }
        QStringList listados;
        for (const QJsonValue& v : QJsonDocument::fromJson(listaJson).array())
            listados << v[QStringLiteral("cpf")].toString();
        registrados.sort();
        listados.sort();
        if (registrados != pastas || listados != pastas)
            return QStringLiteral("Cadastro %1, listados %2, pastas %3")
                .arg(registrados.join(u','), listados.join(u','), pastas.join(u','));

        try {
            const auto fachada = FabricaVAXO::criarFachada(raiz_ + QStringLiteral("/Dados"), tabelas_);
            const auto ids = fachada->listarIdDeclaracoes();
            for (IdDeclaracaoPtr id = ids->primeiro(); id; id = ids->proximo(id.get())) {
                fachada->recuperarDeclaracao(*id);
                fachada->verificarPendencias(*id);
                fachada->fecharDeclaracao();
            }
        } catch (const Excecao& e) {
            return QStringLiteral("Uma declaração não abre: ") + e.mensagem();
        }
        return QString();
    }

    // The leftovers of interrupted writes found, by name (CPFs masked).
    const QMap<QString, int>& sobras() const { return sobras_; }

    QString sobrasTexto() const
    {
        QStringList lista;
        for (auto it = sobras_.cbegin(); it != sobras_.cend(); ++it)
            lista << QStringLiteral("%1 (%2x)").arg(it.key()).arg(it.value());
        return lista.isEmpty() ? QStringLiteral("nenhuma") : lista.join(QStringLiteral(", "));
    }

private:
    // The names of the store; anything else in Dados/ is a leftover.
    static const QRegularExpression& arquivoRepositorio()
    {
        static const QRegularExpression kArquivo(QStringLiteral(R"(^Dados/(declaracoes\.xml|(\d{11})/(DEC|GC|VC)\2\.xml)$)"));
        return kArquivo;
    }

    static QDomElement identidade(const QByteArray& dec)
    {
        QDomDocument documento;
        documento.setContent(dec, true);
        return documento.documentElement().firstChildElement(QStringLiteral("IdDeclaracao"));
    }

    static QMap<QString, QString> atributos(const QDomElement& e)
    {
        QMap<QString, QString> mapa;
        const QDomNamedNodeMap lista = e.attributes();
        for (int i = 0; i < lista.count(); ++i)
            mapa.insert(lista.item(i).nodeName(), lista.item(i).nodeValue());
        return mapa;
    }

    QString validarArquivo(const QString& nome, qsizetype tamanho) const
    {
        const auto fachada = FabricaVAXO::criarFachada(pastaValidacao_, tabelas_);
        try {
            RepositorioDeclaracaoCentralTXT arquivo(*fachada, LeiautesTXT::kFamiliaDeclaracao, raiz_ + u'/' + nome);
            arquivo.lerIdentificacao();
            arquivo.validarArquivo();
            arquivo.verificarRegistros();
            if (nome.endsWith(QStringLiteral(".DEC")) && arquivo.getHash() != arquivo.calcularHash())
                return QStringLiteral("%1: o número de controle do arquivo não confere").arg(nome);
        } catch (const Excecao& e) {
            return QStringLiteral("%1 (%2 bytes) recusado: %3").arg(nome).arg(tamanho).arg(e.mensagem());
        }
        return QString();
    }

    QString raiz_;
    QString tabelas_;
    QString pastaValidacao_;
    QStringList pastas_;
    QRegularExpression arquivoEntrega_;
    QMap<QString, int> sobras_;
};
