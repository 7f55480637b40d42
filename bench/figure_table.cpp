/*
 * Turns optional figures into text as each row is added, then prints the rows as one aligned table
 * on standard output. Formatting ahead of printing lets print() measure the finished cells and pad
 * each column to its widest one. Each row must bring exactly one figure per column heading, since
 * print() pairs the two by index.
 */
#include "bench/figure_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {
namespace {

// Whole numbers as such and from 100 on, two decimals below: enough to tell figures apart.
std::string format(std::optional<double> value) {
  if (!value) return "-";
  // 100 itself counts as whole: 1234.56 gives 1235, 12.5 gives 12.50 and 3.0 gives 3.
  bool whole = std::fabs(*value) >= 100 || *value == std::round(*value);
  char text[32];
  std::snprintf(text, sizeof text, whole ? "%.0f" : "%.2f", *value);
  return text;
}

}  // namespace

std::optional<double> median(std::vector<double> values) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  // For 1, 2, 3, 4 middle is 2, so the result is the mean of indexes 1 and 2, 2.5; for three
  // values it is index 1.
  std::size_t middle = values.size() / 2;
  if (values.size() % 2 == 1) return values[middle];
  return (values[middle - 1] + values[middle]) / 2;
}

FigureTable::FigureTable(std::string corner, std::vector<std::string> columns)
    : corner_(std::move(corner)), columns_(std::move(columns)) {}

void FigureTable::row(std::string name, std::vector<std::optional<double>> figures,
                      std::string target) {
  Row row{std::move(name), {}, std::move(target)};
  for (std::optional<double> figure : figures) row.cells.push_back(format(figure));
  rows_.push_back(std::move(row));
}

void FigureTable::print() const {
  std::size_t nameWidth = corner_.size();
  for (const Row& row : rows_) nameWidth = std::max(nameWidth, row.name.size());
  std::vector<std::size_t> widths;
  for (std::size_t column = 0; column < columns_.size(); ++column) {
    std::size_t width = columns_[column].size();
    for (const Row& row : rows_) width = std::max(width, row.cells[column].size());
    widths.push_back(width);
  }
  auto line = [&](const std::string& name, const std::vector<std::string>& cells,
                  const std::string& target) {
    // printf takes a * width as an int, hence the casts from size_t; names align left, figures
    // right.
    std::printf("%-*s", static_cast<int>(nameWidth), name.c_str());
    for (std::size_t column = 0; column < cells.size(); ++column)
      std::printf("  %*s", static_cast<int>(widths[column]), cells[column].c_str());
    std::printf("  %s\n", target.c_str());
  };
  line(corner_, columns_, "target");
  for (const Row& row : rows_) line(row.name, row.cells, row.target);
}

}  // namespace bench
