#pragma once

#include <QDialog>
#include <memory>

class IIteratorRepresentacao;

namespace Ui {
class TfrEnderecoExterior;
}

// The Brazilian representations abroad, from which the one nearest to a
// residence abroad is chosen for the address's "Cód.EX".
class TfrEnderecoExterior : public QDialog {
    Q_OBJECT

public:
    static inline const QString kInstrucao = QStringLiteral(
        "Escolha a representação diplomática brasileira mais próxima de sua residência no exterior. Informe o nome do "
        "país de residência no campo \"Cidade e País\".");

    TfrEnderecoExterior(const std::shared_ptr<IIteratorRepresentacao>& representacoes, const QString& atual,
                        QWidget* pai = nullptr);
    ~TfrEnderecoExterior() override;

    // The code of the representation chosen; empty when none.
    QString codigo() const;

private:
    std::unique_ptr<Ui::TfrEnderecoExterior> ui_;
};
