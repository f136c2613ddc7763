// SPDX-License-Identifier: GPL-3.0-or-later
// Every unit GNU units can name, against GNU units' own value; a difference kept on purpose is
// noted in the table of authorities, and a note that no longer holds fails too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "CatalogueData.h"
#include "GnuUnits.h"
#include "catalogue/Authorities.h"
#include "engine/ConvertValue.h"
#include "engine/Format.h"
#include "engine/Parser.h"
#include "settings/Session.h"

namespace quantora {
namespace {

using testing::AskGnuUnits;
using testing::Digits;
using testing::TGnuAnswer;

constexpr long double Agreement = 1e-12L;

// The inputs a coded unit is converted from; its `gnu` gives their value in the base unit with
// {x} standing for the input. Positive, as every scale of GNU units takes them.
constexpr const char* Samples[] = {"0.5", "37.5", "250", "1234.5"};

struct TQuestion {
    const TAuthority* Row;
    std::string Expression;
    long double Ours = 0;  // the built-in value of the same thing
    std::string Input;     // the sample, for a coded unit
};

class GnuUnits : public ::testing::Test {
  protected:
    const TUnits* Category(const TAuthority& row) const {
        const int position = categories_.FindCategory(row.Category);
        if (position < 0 || categories_.Item(position).FindUnit(row.Unit) < 0) {
            return nullptr;
        }
        return &categories_.Item(position);
    }

    // 1 unit in the base unit, as GNU units and as the factor say.
    void AskLinear(const TAuthority& row, const TUnits& category) {
        const TUnitEntry& base = category.Unit(category.FindBaseUnit());
        const TAuthority* baseRow = FindAuthority(row.Category, base.Name);
        if (baseRow == nullptr || baseRow->Gnu == "-") {
            ADD_FAILURE() << row.Category << " / " << row.Unit << ": the base unit " << base.Name
                          << " has no GNU units expression";
            return;
        }
        const long double factor = category.Unit(category.FindUnit(row.Unit)).Factor;
        questions_.push_back({&row, "(" + row.Gnu + ")/(" + baseRow->Gnu + ")", 1 / factor, ""});
    }

    // Each sample of a coded unit in the base unit, as GNU units and as the converter say.
    void AskCoded(const TAuthority& row, const TUnits& category) {
        const int from = category.FindUnit(row.Unit) - 1;
        const int to = category.FindBaseUnit() - 1;
        for (const char* sample : Samples) {
            std::string expression = row.Gnu;
            for (std::size_t at = expression.find("{x}"); at != std::string::npos;
                 at = expression.find("{x}")) {
                expression.replace(at, 3, std::string("(") + sample + ")");
            }
            const std::string text = ConvertValue(context_, category.Index, sample, from, to);
            char* end = nullptr;
            const long double ours = std::strtold(text.c_str(), &end);
            if (*end != '\0') {
                ADD_FAILURE() << row.Category << " / " << row.Unit << ": " << sample
                              << " converts to '" << text << "'";
                continue;
            }
            questions_.push_back({&row, expression, ours, sample});
        }
    }

    TSession session_;
    TCategories& categories_ = session_.Categories;
    TParser parser_;
    TConvertContext context_{
        categories_, parser_, {TViewType::Scientific, MaxFormatPrecision, ".", ""}};
    std::vector<TQuestion> questions_;
};

TEST_F(GnuUnits, AgreeOnEveryUnitTheyShareOrTheTableSaysWhyNot) {
    for (const TAuthority& row : TableOfAuthorities().Rows) {
        const TUnits* category = Category(row);
        if (row.Gnu == "-" || category == nullptr) {
            continue;
        }
        if (row.Status == TAuthorityStatus::Code) {
            AskCoded(row, *category);
        } else if (row.In != row.Unit) {
            AskLinear(row, *category);
        }
    }
    std::vector<std::string> expressions;
    for (const TQuestion& question : questions_) {
        expressions.push_back(question.Expression);
    }
    const std::vector<TGnuAnswer> answers = AskGnuUnits(expressions);
    for (std::size_t k = 0; k < questions_.size(); ++k) {
        const TQuestion& question = questions_[k];
        const TAuthority& row = *question.Row;
        const std::string what = row.Category + " / " + row.Unit + " (" + row.File + ":" +
                                 std::to_string(row.Line) + ", " + question.Expression + ")";
        if (!answers[k].Value) {
            ADD_FAILURE() << what << ": GNU units answers '" << answers[k].Text << "'";
            continue;
        }
        const long double gnu = *answers[k].Value;
        const long double difference =
            gnu == 0 ? std::fabs(question.Ours) : std::fabs(question.Ours - gnu) / std::fabs(gnu);
        const std::string values = "GNU units " + answers[k].Text + ", Quantora " +
                                   Digits(question.Ours) +
                                   (question.Input.empty() ? "" : " for " + question.Input);
        if (row.GnuNote.empty()) {
            EXPECT_LT(difference, Agreement) << what << ": " << values;
        } else {
            EXPECT_GE(difference, Agreement) << what << ": they agree (" << values
                                             << "), but the note says '" << row.GnuNote << "'";
        }
    }
}

TEST(GnuUnitsPeer, AnswersEachQuestionApartEvenAfterAnError) {
    const std::vector<TGnuAnswer> answers = AskGnuUnits(
        {"mile/m", "nosuchunit", "(ft", "tempF", "brgallon/l", "m", "~tempC(tempF(-40))"});
    ASSERT_EQ(answers.size(), 7U);
    EXPECT_EQ(answers[0].Value, 1609.344L);
    EXPECT_FALSE(answers[1].Value);
    EXPECT_NE(answers[1].Text.find("nosuchunit"), std::string::npos);
    EXPECT_FALSE(answers[2].Value);
    EXPECT_FALSE(answers[3].Value);
    EXPECT_EQ(answers[4].Value, 4.54609L);
    EXPECT_FALSE(answers[5].Value) << "a value with a unit is no plain number";
    EXPECT_EQ(answers[6].Value, -40.0L);
}

}  // namespace
}  // namespace quantora
