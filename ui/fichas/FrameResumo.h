#pragma once

#include "TFrameGenerico.h"

#include <QHash>
#include <QStringList>

class CampoValor;
class QFormLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;
class ResumoDeclaracao;

// The base of the summary screens. Their values come from the one summary
// description of the declaration (ResumoDeclaracao, the same that `vaxo
// resumo` and the printed summary read): a screen names the sections and
// rows of it that it shows, and this base lays them out as captioned,
// read-only amounts, worked out again whenever the screen is shown or
// refreshed. A screen adds its own parts (quotas, bank account) below.
class FrameResumo : public TFrameGenerico {
    Q_OBJECT

public:
    explicit FrameResumo(QWidget* pai = nullptr);
    ~FrameResumo() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void atualizar() override;

    // The amount shown for a field of the description; null when the screen
    // shows no such field.
    CampoValor* campo(const QString& nome) const { return campos_.value(nome); }

protected:
    // One group of the screen: the rows of a section of the description (all
    // but those left out), or the fields given, with the description's
    // captions unless captions are given; or one of the screen's own parts,
    // placed there.
    struct Grupo {
        QString titulo;
        QString secao;
        QStringList campos;
        QStringList excluidos;
        QStringList legendas;
        QWidget* parte = nullptr;
    };
    // A section of the description under its own title, some rows left out.
    static Grupo daSecao(const QString& secao, const QStringList& excluidos = {});
    static Grupo deCampos(const QString& titulo, const QStringList& campos, const QStringList& legendas = {});
    static Grupo deParte(QWidget* parte);
    // The groups, in order; asked once, when the screen is first filled.
    virtual QList<Grupo> grupos(bool completa) const = 0;
    // Fills the screen's own parts after the amounts.
    virtual void preencherPartes(const ResumoDeclaracao& resumo);
    // The notices of the legal limits that cut what the screen shows (the
    // fichas keep what was typed; the calculation applies the limit).
    virtual QStringList avisosLimite() const;

    QVBoxLayout* disposicao() const { return disposicao_; }
    QGroupBox* grupo(const QString& titulo) const { return caixas_.value(titulo); }

private:
    void montar(const ResumoDeclaracao& resumo);
    void preencher();

    QVBoxLayout* disposicao_;
    QLabel* avisos_;
    QHash<QString, CampoValor*> campos_;
    QHash<QString, QGroupBox*> caixas_;
    bool montado_ = false;
};
