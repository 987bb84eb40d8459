// Compiled by the layer tests with PROBE_HEADER set to one include, as a source of one layer.
#include PROBE_HEADER
