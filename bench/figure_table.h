#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

// The middle of a set of figures; none for an empty set.
std::optional<double> median(std::vector<double> values);

// One table of figures, columns of numbers with a target at the end of each row.
class FigureTable {
 public:
  FigureTable(std::string corner, std::vector<std::string> columns);
  // A missing figure prints as "-".
  void row(std::string name, std::vector<std::optional<double>> figures, std::string target);
  void print() const;

 private:
  struct Row {
    std::string name;
    std::vector<std::string> cells;
    std::string target;
  };
  std::string corner_;
  std::vector<std::string> columns_;
  std::vector<Row> rows_;
};

}  // namespace bench
