#pragma once

#include <QString>
#include <QStringList>

// The arithmetic of the desk calculator, apart from its window: the value on
// the display, the digits being typed, the pending operator, the memory and
// the paper tape. The window turns keys and buttons into these operations and
// draws what textoVisor() gives.
class Calculadora {
public:
    enum class Operador { Nenhum, Soma, Subtracao, Multiplicacao, Divisao };
    enum class Decimais { Duas, Quatro, Livre };

    // Twelve digit positions; more than ten whole digits do not fit.
    static constexpr int kDigitosVisor = 12;
    static constexpr int kDigitosInteiros = 10;

    void digitar(int digito);
    void digitarVirgula();
    void operar(Operador operador);
    void resultado();
    void corrigir();      // "CE"
    void zerar();         // "AC"
    void trocarSinal();   // "+/--"
    void somarMemoria();  // "M+"
    void subtrairMemoria(); // "M--"
    void lerMemoria();    // "MR"
    void limparMemoria(); // "MC"
    void setDecimais(Decimais decimais);
    void limparFita() { fita_.clear(); }

    // The display's text, blanks on the left included ("        Erro").
    const QString& textoVisor() const { return visor_; }
    bool negativo() const { return negativo_; }
    long double valor() const { return valor_; }
    long double memoria() const { return memoria_; }
    bool memoriaMarcada() const { return marcaMemoria_; }
    Operador pendente() const { return pendente_; }
    const QStringList& fita() const { return fita_; }
    Decimais decimais() const { return decimais_; }

    // The operator as the tape writes it ("+", "-", "x", "/") and as its
    // indicator shows it ("+", "--", "x", "/").
    static QString simboloFita(Operador operador);
    static QString simboloIndicador(Operador operador);

private:
    void mostrar(bool digitando);
    void converterEntrada();
    bool calcular();
    void erro(const QString& texto);
    void anotar(const QString& sufixo);
    QString formatado(bool digitando) const;

    long double valor_ = 0;
    long double operando_ = 0;
    long double memoria_ = 0;
    QString entrada_;
    Operador pendente_ = Operador::Nenhum;
    Decimais decimais_ = Decimais::Duas;
    bool novaEntrada_ = true;
    bool marcaMemoria_ = false;
    bool negativo_ = false;
    bool erroVisivel_ = false;
    QString visor_ = QStringLiteral("0");
    QStringList fita_;
};
