/*
 * Runs whole texts through sympify and compares what a user would see: the printed canonical
 * expression, or the message that explains a refusal. Both come back from read() as one string,
 * with messages in brackets, so each table is just input and expected text. Together the tables
 * fix which notations are accepted, which message wins when several could apply, and the limits on
 * length, exponents and the size of numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "symparse/symparse.hpp"

namespace {

using namespace qv::symparse;

// The printed expression, or the message in brackets.
std::string read(const std::string& text) {
  ReadResult r = sympify(text);
  // The result holds either a message or an expression, so once get_if finds no message the
  // std::get below cannot throw.
  if (auto* m = std::get_if<ReaderMessage>(&r)) return "[" + m->text + "]";
  return qv::sym::expr_to_text(std::get<qv::sym::Expr>(r));
}

TEST(Sympify, Readings) {
  struct Case {
    std::string text;
    const char* want;
  };
  // Several cases sit on a limit. The one built with replace() is 299 blanks and an x, exactly 300
  // characters, and is read. An exponent of 64 passes, and so does (2**64)**64, which is 2**4096.
  // In x**(y+70) the exponent is not a number, so the limit does not apply. Decimals become exact
  // fractions, 1.5e-3 being 3/2000, but a digit beyond the precision of a double is lost, so the
  // long 0.1... gives 1/10. A small e is Euler's number: 2e is 2*E, while 2e5 is a number.
  const Case cases[] = {
      {"x^2", "x**2"},
      {"x\u00B2", "x**2"},
      {"3\u00D74", "12"},
      {"3\u00B74", "12"},
      {"5\u22122", "3"},
      {"\u03C0", "pi"},
      {"[x+1]*{x-1}", "(x - 1)*(x + 1)"},
      {"sin^2(x)", "sin(x)**2"},
      {"sin ** 2 (x)", "sin(x)**2"},
      {"2x", "2*x"},
      {"2 x", "2*x"},
      {"x(x+1)", "x*(x + 1)"},
      {"2(x+1)", "2*x + 2"},
      {"(x+1)(x-1)", "(x - 1)*(x + 1)"},
      {"(x+1)2", "2*x + 2"},
      {"sin(x)cos(x)", "sin(x)*cos(x)"},
      {"xy", "x*y"},
      {"xe", "E*x"},
      {"2e", "2*E"},
      {"2e5", "200000"},
      {"1.5e-3x", "3*x/2000"},
      {"x\n# a comment", "x"},
      {"(x +\n 1)", "x + 1"},
      {"pi*x", "pi*x"},
      {"e**x", "exp(x)"},
      {"1/3", "1/3"},
      {"0.5", "1/2"},
      {"0.1000000000000000000001", "1/10"},
      {"-x", "-x"},
      {"+x", "x"},
      {"--2", "2"},
      {"x**(y+70)", "x**(y + 70)"},
      {"(x+1)**64", "(x + 1)**64"},
      {"2**64", "18446744073709551616"},
      {"2**-64", "1/18446744073709551616"},
      {"sqrt(4)", "2"},
      {"sqrt(x)", "sqrt(x)"},
      {"log(e)", "1"},
      {"ln(e)", "1"},
      {"arcsin(x)", "asin(x)"},
      {"  x  ", "x"},
      {std::string(300, 'x').replace(0, 299, std::string(299, ' ')), "x"},
      {"(2**64)**64", "1044388881413152506691752710716624382579964249047383780384233483283953907971557456848826811934997558340890106714439262837987573438185793607263236087851365277945956976543709998340361590134383718314428070011855946226376318839397712745672334684344586617496807908705803704071284048740118609114467977783598029006686938976881787785946905630190260940599579453432823469303026696443059025015972399867714215541693835559885291486318237914434496734087811872639496475100189041349008417061675093668333850551032972088269550769983616369411933015213796825837188091833656751221318492846368125550225998300412344784862595674492194617023806505913245610825731835380087608622102834270197698202313169017678006675195485079921636419370285375124784014907159135459982790513399611551794271106831134090584272884279791554849782954323534517065223269061394905987693002122963395687782878948440616007412945674919823050571642377154816321380631045902916136926708342856440730447899971901781465763473223850267253059899795996090799469201774624817718449867455659250178329070473119433165550807568221846571746373296884912819520317457002440926616910874148385078411929804522981857338977648103126085903001302413467189726673216491511131602920781738033436090243804708340403154190336"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.want) << c.text;
}

TEST(Sympify, Messages) {
  // The shared ending of the unknown-name messages; it also closes the bracket that read() opens.
  const std::string names = " (this capability uses x, y, z, t)]";
  struct Case {
    std::string text;
    std::string want;
  };
  // The order of the checks shows in the cases. Length is taken before trimming, so 300 blanks and
  // an x are too long. The long list is called too complex although lists are unsupported anyway,
  // and w + 1/0 names w before the division. The message quotes the text as Python's repr would,
  // with double quotes around it's and a line break written as \n. Powers group from the right:
  // 2**2**2**2**2 reaches 2**65536, whose exponent is past 64.
  const Case cases[] = {
      {"", "[the expression is missing or too long]"},
      {"   \t ", "[the expression is missing or too long]"},
      {std::string(300, ' ') + "x", "[the expression is missing or too long]"},
      {std::string(301, 'x'), "[the expression is missing or too long]"},
      {"x y", "[cannot read the expression 'x y']"},
      {"x +", "[cannot read the expression 'x +']"},
      {"# only a comment", "[cannot read the expression '# only a comment']"},
      {"sin**2(x", "[cannot read the expression 'sin**2(x']"},
      {"x\ny", "[cannot read the expression 'x\\ny']"},
      {"x)(", "[cannot read the expression 'x)(']"},
      {"it's", "[cannot read the expression \"it's\"]"},
      {"(x,)*" + std::string(80, '1'), "[unsupported syntax in '(x,)*" + std::string(80, '1') + "']"},
      {"[" + std::string(200, ',').replace(0, 200, "x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x") + "]",
       "[the expression is too complex]"},
      {"x, y", "[unsupported syntax in 'x, y']"},
      {"x,", "[unsupported syntax in 'x,']"},
      {"True", "[unsupported syntax in 'True']"},
      {"'a'", "[unsupported syntax in \"'a'\"]"},
      {"1e999", "[unsupported syntax in '1e999']"},
      {"sin(x, y)", "[unsupported syntax in 'sin(x, y)']"},
      {"sin()", "[unsupported syntax in 'sin()']"},
      {"sin(x=1)", "[unsupported syntax in 'sin(x=1)']"},
      {"log(x, 2)", "[unsupported syntax in 'log(x, 2)']"},
      {"Abs(x)", "[unsupported syntax in 'Abs(x)']"},
      {"f(x)", "[unsupported syntax in 'f(x)']"},
      {"\u03B8", "[unknown name 'theta'" + names},
      {"x2", "[unknown name 'x2'" + names},
      {"E", "[unknown name 'E'" + names},
      {"E**x", "[unknown name 'E'" + names},
      {"ln(E)", "[unknown name 'E'" + names},
      {"w", "[unknown name 'w'" + names},
      // The digit-letter rule makes 0x1F into 0*x1*F.
      {"0x1F", "[unknown name 'x1'" + names},
      {"w + 1/0", "[unknown name 'w'" + names},
      {"4/(2-2)", "[division by zero in the expression]"},
      {"x/(x-x)", "[division by zero in the expression]"},
      {"0/0", "[division by zero in the expression]"},
      {"2**65", "[exponents are limited to 64 in size]"},
      {"2**-65", "[exponents are limited to 64 in size]"},
      {"2**64.5", "[exponents are limited to 64 in size]"},
      {"e**100", "[exponents are limited to 64 in size]"},
      {"x**70", "[exponents are limited to 64 in size]"},
      {"2**2**2**2**2", "[exponents are limited to 64 in size]"},
      {"0**-1", "[the expression is undefined]"},
      {"log(0)", "[the expression is undefined]"},
      {"x + log(0)", "[the expression is undefined]"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.want) << c.text;
}

// Nested powers whose exponents each pass the limit would still build numbers of millions of
// digits; they are refused before they are computed.
TEST(Sympify, NestedPowersAreRefused) {
  // Each exponent is within 64, but they multiply: 64*64*64 is 262144, and 2**262144 has 78914
  // digits.
  EXPECT_EQ(read("((2**64)**64)**64"), "[the expression is too complex]");
  EXPECT_EQ(read("(((9**64)**64)**64)**64"), "[the expression is too complex]");
  // With a symbol as the base only the exponent grows, so the same nesting is accepted.
  EXPECT_EQ(read("((x**64)**64)**64"), "x**262144");
  // Large results are not refused as such: each factor has 3840 digits and the product 7680. Only
  // the first four digits are compared.
  EXPECT_EQ(read(std::string(60, '9') + "**64*" + std::string(60, '9') + "**64").substr(0, 4), "9999");
}

TEST(Sympify, AnyBytesGetAnAnswer) {
  // The stray byte appears in the message as U+FFFD, so the message itself stays well-formed
  // UTF-8.
  EXPECT_EQ(read("x\xff"), "[cannot read the expression 'x\xEF\xBF\xBD']");
  // The length is given because a string built from the bare literal would end at the NUL.
  EXPECT_EQ(read(std::string("x\0y", 3)), "[cannot read the expression 'x\\x00y']");
}

}  // namespace
